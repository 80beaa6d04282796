/*
 * Pins an enemy to the life serial read at construction, so that a reused object is told apart
 * from the same life. Place, heading and target are read afresh at each call.
 */
#include "battle/skills/enemy/Caster.h"

#include "battle/Bullet.h"
#include "data/statics/BulletData.h"
#include "engine/core/Random.h"
#include "world/characters/IBattleTarget.h"
#include "world/characters/ISkillActor.h"

namespace Zentoria::ArcadeWorld::Battle {

Caster::Caster(const EnemySkillBase& skill, ISkillActor& actor)
    : _skill(skill), _actor(actor), _life(actor.LifeSerial()) {}

// The null and alive checks must precede the serial, which is read through `_actor`.
bool Caster::IsAlive() const {
    return _skill && EnemySkillBase::CheckSkillActorAlive(_actor) && _actor->LifeSerial() == _life;
}

Node& Caster::Body() const {
    return _actor->Transform();
}

float Caster::Heading() const {
    const Vec3 look = _actor->LookVector();
    // Inverts `LevelStep`: a look of (1, 0, 0) gives half of pi.
    return std::atan2(look.x, look.z);
}

std::optional<Vec3> Caster::TargetPosition() const {
    const IBattleTarget* target = _actor->BattleTarget();
    return target != nullptr ? std::optional(target->Transform().Position()) : std::nullopt;
}

void Caster::Swing() const {
    Fire(BulletData::BasicMelee_HitBox);
}

void Caster::Lob(std::string_view bullet, Vec3 onto) const {
    if (Bullet* shot = Fire(bullet)) {
        shot->SetTargetPos(onto);
    }
}

Vec3 ScatterAround(Vec3 centre, float maxDistance) {
    const float heading = Random().Range(0.0f, 2.0f * Math::Pi);
    // With a limit of 4, half of the points fall within 2, a quarter of the disc.
    return centre + LevelStep(heading, Random().Range(0.0f, maxDistance));
}

}  // namespace Zentoria::ArcadeWorld::Battle
