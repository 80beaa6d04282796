#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Battle {

struct SkillAimingStatus {
    Vec3 WorldPosition;   ///< Where a marker goes.
    float Radian = 0.0f;  ///< 0 aims along +z, a quarter turn along +x.
    float Factor = 0.0f;  ///< How far the button is dragged, 0..1.
};

/// Follows a skill button that is dragged to aim.
class ISkillAimAble {
public:
    virtual ~ISkillAimAble() = default;

    virtual void BeginSkillAiming(const SkillAimingStatus& status) = 0;
    virtual void UpdateSkillAiming(const SkillAimingStatus& status) = 0;
    virtual void FinishSkillAiming(const SkillAimingStatus& status) = 0;
    virtual void CancelSkillAiming() = 0;
};

}  // namespace Zentoria::ArcadeWorld::Battle
