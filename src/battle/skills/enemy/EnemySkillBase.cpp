/*
 * Hands an enemy skill's bullets and effects on to the actor that uses it, adding the damage share
 * from the skill's row to bullets alone.
 */
#include "battle/skills/enemy/EnemySkillBase.h"

#include "data/statics/SkillData.h"
#include "world/characters/ISkillActor.h"

namespace Zentoria::ArcadeWorld::Battle {

Bullet* EnemySkillBase::CreateBullet(ISkillActor& skillActor, std::string_view name, bool isCrit, bool isDoubleAttack,
                                     bool isTripleAttack, Vec3 startPosOverride, Vec3 lookVectorOverride) const {
    // A skill without a row still fires, and each of its bullets then carries the full share of 1.
    const float share = _data != nullptr ? _data->DamageMultPerBullet() : 1.0f;
    return skillActor.CreateBullet(name, isCrit, isDoubleAttack, isTripleAttack, share, startPosOverride,
                                   lookVectorOverride);
}

Effect* EnemySkillBase::CreateEffect(ISkillActor& skillActor, std::string_view name, Vec3 startPosOverride,
                                     Vec3 lookVectorOverride) {
    return skillActor.CreateEffect(name, startPosOverride, lookVectorOverride);
}

bool EnemySkillBase::CheckSkillActorAlive(const ISkillActor* skillActor) {
    // The null test comes first, so callers may pass an actor that is gone.
    return skillActor != nullptr && skillActor->IsAlive();
}

}  // namespace Zentoria::ArcadeWorld::Battle
