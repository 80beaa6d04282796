#pragma once

#include <optional>

#include "battle/skills/player/WeaponSkillBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// The basic attack of a weapon category. What it shows, fires and sounds like is named by the weapon's own row.
class BasicAttackSkill final : public WeaponSkillBase {
public:
    struct Style {
        // The timing event at which each step is taken; none means at every one.
        std::optional<int> effectsAt;
        std::optional<int> bulletsAt;
        std::optional<int> soundAt;
        bool mirrorsFirstVariation = false;  ///< That clip is a backhand.
        bool firesVolley = false;            ///< Three bolts in a fan, of which a unit takes one at most.
    };

    BasicAttackSkill(E_SkillKeyType key, const Style& style) : WeaponSkillBase(key), _style(style) {}

    void Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady) override;

private:
    using Keys = std::vector<std::string_view>;

    void _OnEnterSkill(ISkillActor& skillActor, IBattleTarget* targetUnit) override;
    void _OnTimingEvent(int timingIndex) override;

    void ShowFireEffects();
    void FireBullets();
    void FireVolley();
    void PlayFireSound() const;

    Style _style;
    // The lists of the weapon's row, split once.
    Keys _startEffects;
    Keys _fireEffects;
    Keys _bullets;
    Keys _sounds;
};

/// A bare-handed blow, for the template of a unit that has no weapon.
class SK_Player_Common_BasicAttack final : public BattleSkillBase {
public:
    int STATIC_SKILL_ID() const override { return Enum::ToInt(E_SkillKeyType::SK_BA_MeleeEnemy); }

private:
    void _OnTimingEvent(int timingIndex) override;
};

}  // namespace Zentoria::ArcadeWorld::Battle
