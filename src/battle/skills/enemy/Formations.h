#pragma once

#include "battle/skills/SkillSound.h"
#include "battle/skills/enemy/Caster.h"
#include "battle/skills/enemy/SpecialCycle.h"

// Elite skills that swing at every timing event and now and then lay a formation around the elite, by the way it faces.
namespace Zentoria::ArcadeWorld::Battle {

/// Three pikes, storms or tornadoes on a ring.
class RingSkill final : public EnemySkillBase {
public:
    struct Ring {
        SpecialCycle cycle;
        SkillSound swingSound;
        float delay = 0.0f;  ///< Seconds from the swing to the warning.
        float radius = 0.0f;
        bool isSometimesTurned = false;  ///< Half of the time, by half a gap.
        bool runsOutward = false;        ///< At a radius a second.
        std::string_view warning;
        float warningSeconds = 0.0f;
        std::string_view bullet;
        SkillSound strikeSound;
    };

    explicit RingSkill(const Ring& ring) : _ring(ring) {}
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;

private:
    Routine CO_CreateRing(Caster elite) const;

    Ring _ring;
};

/// Every third time, two lines of tornadoes that spread in a V.
class SK_CH5_Elf_Elite final : public EnemySkillBase {
public:
    void OnTimingEvent(E_SkillKeyType keyType, ISkillActor& skillActor, int timingIndex) override;

private:
    static Routine CO_Tornado(Caster elite);
    static Routine CO_Tornado_Single(Caster elite, Vec3 pos, Vec3 lookVec);

    SpecialCycle _cycle;
};

}  // namespace Zentoria::ArcadeWorld::Battle
