#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Battle {

/// Where a skill is being aimed.
struct SkillAimingStatus {
    Vec3 WorldPosition{};  ///< Where a marker stands; a button leaves it at zero.
    float Radian = 0.0f;   ///< On the ground: 0 is +z, a quarter turn is +x.
    float Factor = 0.0f;   ///< How far the button is dragged, 0..1.
};

/// Whatever follows the aiming of a skill.
class ISkillAimAble {
public:
    virtual ~ISkillAimAble() = default;

    virtual void BeginSkillAiming(const SkillAimingStatus& initAimingPosition) = 0;
    virtual void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) = 0;
    virtual void FinishSkillAiming(const SkillAimingStatus& finalAimingPosition) = 0;
    virtual void CancelSkillAiming() = 0;
};

}  // namespace Zentoria::ArcadeWorld::Battle
