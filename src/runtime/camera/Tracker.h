#pragma once

#include "Zentoria.h"
#include "runtime/LateOrder.h"

namespace Zentoria::Common {

/// Carries the camera on an orbit around a target. It runs on the engine's clock, so it moves through a stop motion.
class Tracker : public BehaviourBase {
public:
    enum class UpdateTime { Manual, Late };

    struct TrackingInfo {
        Vec3 pivot;  ///< What it looks at.
        Vec3 goal;   ///< Where it belongs.
    };

    static constexpr int LateUpdateOrder = LateOrder::CameraTracker;

    Node* Target() const { return _target; }
    /// The rig jumps to the new target while the camera glides after it.
    void ChangeTarget(Node* target);
    void FinishChangeLerp();

    float Azimuth() const { return _azimuth; }
    void SetAzimuth(float degrees) { _azimuth = degrees; }
    float Elevation() const { return _elevation; }
    /// Wraps into [0, 90).
    void SetElevation(float degrees) { _elevation = degrees - 90.0f * std::floor(degrees / 90.0f); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius > 0.0f ? radius : 0.0f; }
    Vec3 BeginOffset() const { return _beginOffset; }
    void SetBeginOffset(Vec3 offset) { _beginOffset = offset; }
    Vec3 FinishOffset() const { return _finishOffset; }
    void SetFinishOffset(Vec3 offset) { _finishOffset = offset; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    void ChangeUpdateTime(UpdateTime updateTime) { _updateTime = updateTime; }

    /// One step toward the goal, or all the way.
    void Tracking(bool immediately);
    void Tracking() { Tracking(_immediately); }
    /// Needs a target.
    TrackingInfo CalculateTrackingInfo() const;

    // Set by the template.
    UpdateTime _updateTime = UpdateTime::Late;
    Ref<Node> _target;
    float _azimuth = 0.0f;     ///< 0 looks along +z.
    float _elevation = 60.0f;  ///< From the vertical: 0 is straight above the target.
    float _radius = 15.0f;
    Vec3 _beginOffset;   ///< Added to the target's position.
    Vec3 _finishOffset;  ///< Added to the rig's position.
    bool _immediately = false;
    float _moveSpeed = 3.5f;  ///< Units a second.
    bool _useChangeLerp = true;
    float _changeUnitDist = 2.0f;
    float _changeTimePerUnit = 0.1f;  ///< Seconds of glide for each `_changeUnitDist`.
    float _changeTime_Min = 0.5f;
    float _changeTime_Max = 1.5f;
    Curve _changeCurve;
    Ref<Node> _childRoot;  ///< Holds the camera; the glide moves it.

private:
    void LateUpdate() override;

    Routine Co_Glide(Vec3 from);

    RoutineHandle _glide;
};

}  // namespace Zentoria::Common
