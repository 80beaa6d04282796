#pragma once

#include "battle/skills/enemy/Caster.h"
#include "battle/skills/enemy/SpecialCycle.h"

// Enemy skills that warn of points around their target and then strike them. All act at every timing event.
namespace Zentoria::ArcadeWorld::Battle {

/// A boss's blow, followed by a staggered shower on points near its target and near itself.
class MeteorShowerSkill final : public EnemySkillBase {
public:
    struct Shower {
        std::string_view warning;
        std::string_view bullet;
        int nearSelf = 1;  ///< Up to `MaxNearSelf`.
    };
    static constexpr int NearTarget = 2;
    static constexpr int MaxNearSelf = 2;

    explicit MeteorShowerSkill(const Shower& shower) : _shower(shower) {}
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;

private:
    Routine CO_CreateMeteor(Caster boss) const;
    Routine CO_CreateMeteor_Each(Caster boss, Vec3 pos) const;

    Shower _shower;
};

/// A blow that every third time is followed by three lobs around the target.
class VolleySkill final : public EnemySkillBase {
public:
    explicit VolleySkill(std::string_view bullet) : _bullet(bullet) {}
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;

private:
    Routine CO_CreateMeteor(Caster elite) const;

    std::string_view _bullet;
    SpecialCycle _cycle;
};

/// A blow that every first to third time raises an ice pike near the target.
class SK_CH4_IceSkeleton_Elite final : public EnemySkillBase {
public:
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;

private:
    static Routine CO_IcePike(Caster elite);

    SpecialCycle _cycle{SpecialCycle::skillCycleCount, 2};
};

/// One lob, which its row aims at the hunter.
class SK_CH1_Slime_Elite final : public EnemySkillBase {
public:
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;
};

/// Five lobs at once, scattered around the target.
class SK_CH5_SkullGoblin_Elite final : public EnemySkillBase {
public:
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;
};

}  // namespace Zentoria::ArcadeWorld::Battle
