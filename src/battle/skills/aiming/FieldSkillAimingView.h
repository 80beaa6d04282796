/*
 * Maps a marker's width and height to the x and z scale of `_scaler`, which must be set before a
 * size is read or written.
 */
#pragma once

#include "battle/skills/aiming/SkillAimingViewBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// A marker that lies on the ground.
class FieldSkillAimingView : public SkillAimingViewBase {
public:
    float Width() const override { return _scaler->LocalScale().x; }
    void SetWidth(float width) override;
    float Height() const override { return _scaler->LocalScale().z; }
    void SetHeight(float height) override;

    void BeginSkillAiming(const SkillAimingStatus& initAimingPosition) override;
    void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) override;
    // Finishing the aim leaves the marker on the ground; its life timer or `CancelSkillAiming`
    // takes it away.
    void FinishSkillAiming(const SkillAimingStatus& /*finalAimingPosition*/) override {}
    void CancelSkillAiming() override { ReturnPool(); }

    // Set by the template.
    Ref<Node> _scaler;

protected:
    void ApplyLookVector(Vec3 lookVector) override { GetNode().SetForward(lookVector); }
};

}  // namespace Zentoria::ArcadeWorld::Battle
