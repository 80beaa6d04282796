#pragma once

#include "battle/skills/enemy/Caster.h"

namespace Zentoria::ArcadeWorld::Battle {

/// An elite skill that winds up at timing event 0 and strikes at event 1, whether or not it has wound up.
class StagedSkill : public EnemySkillBase {
public:
    StagedSkill(std::string_view effect, std::string_view bullet) : _effect(effect), _bullet(bullet) {}
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) final;

protected:
    virtual void WindUp(const Caster& elite) const { elite.Show(_effect); }
    virtual void Strike(const Caster& elite) const { elite.Fire(_bullet); }

    std::string_view _effect;
    std::string_view _bullet;
};

/// Winds up by leaping, for a second of game time, onto the point where its effect appears.
class JumpSkill final : public StagedSkill {
public:
    using StagedSkill::StagedSkill;

private:
    void WindUp(const Caster& elite) const override;
    static Routine CO_Press(Caster elite, Vec3 destination);
};

/// Sends a harmless tornado that leaves a hit box behind every 0.4 seconds.
class SK_CH2_Golem_Elite final : public StagedSkill {
public:
    SK_CH2_Golem_Elite();

private:
    void WindUp(const Caster& elite) const override;
    void Strike(const Caster& elite) const override;
    static Routine CO_Tornado(Caster elite, Ref<Bullet> tornado);
};

}  // namespace Zentoria::ArcadeWorld::Battle
