#pragma once

#include <memory>

#include "battle/Bullet.h"
#include "battle/skills/SkillSound.h"
#include "battle/skills/player/WeaponSkillBase.h"

// The waits of these skills run on through stop and slow motion.
namespace Zentoria::ArcadeWorld::Battle {

/// A weapon skill that marks a spot with an effect and strikes it once or several times. The spot is fixed at the
/// timing event, so a target can walk out of the later strikes. They go on after the clip, while the actor lives.
class SpotStrikeSkill final : public WeaponSkillBase {
public:
    enum class Spot {
        Target,  ///< Without one, the actor's own position.
        Effect,  ///< Wherever the effect's row puts it.
    };

    struct Strikes {
        Spot spot = Spot::Target;
        std::string_view effect;
        SkillSound sound;
        std::string_view bullet;
        float delay = 0.0f;  ///< Seconds to the first.
        int count = 1;
        float interval = 0.0f;     ///< Seconds.
        bool facesEffect = false;  ///< The bullet looks the way the effect did when it appeared.
        SkillSound strikeSound;
    };

    SpotStrikeSkill(E_SkillKeyType key, const Strikes& strikes) : WeaponSkillBase(key), _strikes(strikes) {}

private:
    void _OnTimingEvent(int timingIndex) override;

    /// Static, because it may outlive the weapon.
    static Routine Co_Strike(Ref<SpotStrikeSkill> skill, Ref<ISkillActor> actor, Strikes strikes, Vec3 spot, Vec3 look);

    Strikes _strikes;
};

/// Three blasts in a row straight ahead, of which a unit takes one at most. Only timing event 0 sets it off.
class SK_TripleGroundExpl final : public WeaponSkillBase {
public:
    using WeaponSkillBase::WeaponSkillBase;

private:
    void _OnTimingEvent(int timingIndex) override;

    Routine Co_Blast(Vec3 origin, Vec3 look);
    std::shared_ptr<Bullet::HitList> TakeEmptyHitList();

    std::vector<std::shared_ptr<Bullet::HitList>> _hitLists;  ///< Each is used again once no blast holds it.
};

}  // namespace Zentoria::ArcadeWorld::Battle
