#pragma once

#include "battle/skills/SkillSound.h"
#include "battle/skills/player/WeaponSkillBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// A weapon skill that fires one bullet at each timing event.
class ShotSkill final : public WeaponSkillBase {
public:
    struct Shot {
        std::string_view bullet;
        std::string_view flyingBullet;  ///< When given, a flying weapon fires this one instead.
        std::string_view effect;        ///< Optional.
        SkillSound sound;
    };

    ShotSkill(E_SkillKeyType key, const Shot& shot) : WeaponSkillBase(key), _shot(shot) {}

private:
    void _OnTimingEvent(int timingIndex) override;

    Shot _shot;
};

/// A flurry of thrusts: it shows at timing event 0 and lands at event 1.
class SK_Stings final : public WeaponSkillBase {
public:
    using WeaponSkillBase::WeaponSkillBase;

private:
    void _OnTimingEvent(int timingIndex) override;
};

}  // namespace Zentoria::ArcadeWorld::Battle
