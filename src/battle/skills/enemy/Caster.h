#pragma once

#include <cstdint>
#include <optional>

#include "battle/skills/enemy/EnemySkillBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// An enemy in the life in which it began one use of a skill. A routine of the skill runs on the app, outlasts the
/// enemy, and so asks `IsAlive` after every wait before it touches the enemy or the skill again. Its waits run on
/// through stop and slow motion.
class Caster {
public:
    Caster(const EnemySkillBase& skill, ISkillActor& actor);

    /// False for good once the enemy has died, even when the pool has sent it out again; also once the skill is gone.
    bool IsAlive() const;

    Node& Body() const;
    Vec3 Position() const { return Body().Position(); }
    /// Radians from +z toward +x.
    float Heading() const;
    /// None without a battle target.
    std::optional<Vec3> TargetPosition() const;

    // Without a point, the row's anchor applies. All may give null.
    Bullet* Fire(std::string_view bullet, Vec3 at = {}) const { return _skill->CreateBullet(*_actor, bullet, at); }
    Effect* Show(std::string_view effect, Vec3 at = {}) const {
        return EnemySkillBase::CreateEffect(*_actor, effect, at);
    }
    /// The plain blow that every enemy has.
    void Swing() const;
    /// Throws a bow shot from the enemy onto the point.
    void Lob(std::string_view bullet, Vec3 onto) const;

private:
    Ref<const EnemySkillBase> _skill;
    Ref<ISkillActor> _actor;
    std::uint32_t _life;
};

/// A level step of that length, at radians from +z toward +x.
inline Vec3 LevelStep(float heading, float length) {
    return {std::sin(heading) * length, 0.0f, std::cos(heading) * length};
}

/// A random point at the centre's height; near ones are likelier.
Vec3 ScatterAround(Vec3 centre, float maxDistance);

}  // namespace Zentoria::ArcadeWorld::Battle
