#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Battle {
class Bullet;
class Effect;
}  // namespace Zentoria::ArcadeWorld::Battle

namespace Zentoria::ArcadeWorld::ForCharacter {

class IBattleTarget;
class UnitStat;

/// What a skill acts through: a unit or a flying weapon. Hold one by `Ref`.
class ISkillActor {
public:
    virtual ~ISkillActor() = default;

    virtual bool IsAlive() const = 0;
    /// Changes with every revival. A pooled enemy comes back as the same object, so whoever waits compares this too.
    virtual std::uint32_t LifeSerial() const { return 0; }
    virtual const UnitStat& OriginStat() const = 0;
    /// The level direction that it is turning toward.
    virtual Vec3 LookVector_Smooth() const = 0;
    /// The direction that it faces now.
    virtual Vec3 LookVector() const = 0;
    virtual float ColRadius() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Node& Transform() const = 0;
    /// Null without one.
    virtual IBattleTarget* BattleTarget() const = 0;

    // Each rolls once.
    virtual bool RecalculateNextAttackIsCritical() = 0;
    virtual bool RecalculateNextAttackIsDoubleAttack() = 0;
    virtual bool RecalculateNextAttackIsTripleAttack() = 0;

    // A zero vector means that none is given: the row's anchor and facing then apply. Both may give null.
    virtual Bullet* CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                                 float skillDamageMult, Vec3 startPos = {}, Vec3 lookVectorOverride = {}) = 0;
    virtual Effect* CreateEffect(std::string_view name, Vec3 startPos = {}, Vec3 lookVector = {}) = 0;

    /// Plays the clip (none for -1) and turns toward the target, which may be null.
    virtual void OnEnterSkill(int animHash, IBattleTarget* battleTarget) = 0;
    virtual void Look_LookVector_Immediately() = 0;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
