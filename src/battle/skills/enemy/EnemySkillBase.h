#pragma once

#include <string_view>

#include "Zentoria.h"
#include "data/E_SkillKeyType.h"

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::ArcadeWorld::ForCharacter {
class IBattleTarget;
class ISkillActor;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

namespace Zentoria::ArcadeWorld::Battle {

class Bullet;
class Effect;

/// What an enemy's skill does. One object serves every enemy that uses its key, so it keeps nothing about any of them:
/// what one use needs lives in that use's routine, together with its `Caster`.
class EnemySkillBase : public Object {
public:
    void SetData(const SkillData* skillData) { _data = skillData; }
    /// Null when its key has no row.
    const SkillData* Data() const { return _data; }

    virtual void OnEnterEvent(E_SkillKeyType /*keyType*/, ISkillActor& /*skillActor*/,
                              IBattleTarget* /*battleTarget*/) {}
    virtual void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) = 0;

    // A zero vector means that none is given. All three may give null.
    Bullet* CreateBullet(ISkillActor& skillActor, std::string_view name, bool isCrit, bool isDoubleAttack,
                         bool isTripleAttack, Vec3 startPosOverride, Vec3 lookVectorOverride) const;
    Bullet* CreateBullet(ISkillActor& skillActor, std::string_view name, Vec3 startPosOverride = {},
                         Vec3 lookVectorOverride = {}) const {
        return CreateBullet(skillActor, name, false, false, false, startPosOverride, lookVectorOverride);
    }
    static Effect* CreateEffect(ISkillActor& skillActor, std::string_view name, Vec3 startPosOverride = {},
                                Vec3 lookVectorOverride = {});

    static bool CheckSkillActorAlive(const ISkillActor* skillActor);

private:
    const SkillData* _data = nullptr;
};

}  // namespace Zentoria::ArcadeWorld::Battle
