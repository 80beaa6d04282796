/*
 * Places the rig on a sphere around its target, at once or at a limited speed. With the change
 * glide on, a new target makes the rig jump while a child node keeps the old view and glides back
 * to the rig, so the change looks smooth.
 */
#include "runtime/camera/Tracker.h"

namespace Zentoria::Common {

void Tracker::ChangeTarget(Node* target) {
    if (target == _target) {
        return;
    }
    _target = target;
    if (_useChangeLerp && _childRoot) {
        // Read before `Tracking(true)`, which moves the rig and zeroes the child's local position.
        // Restoring it afterwards turns the jump into a local offset for the glide to shrink.
        const Vec3 oldView = _childRoot->Position();
        _glide.Stop();
        Tracking(true);
        _childRoot->SetPosition(oldView);
        _glide = StartRoutine(Co_Glide(_childRoot->LocalPosition()));
    }
}

void Tracker::FinishChangeLerp() {
    _glide.Stop();
    if (_childRoot) {
        _childRoot->SetLocalPosition(Math::Zero);
    }
}

void Tracker::Tracking(bool immediately) {
    if (!_target) {
        return;
    }
    Node& rig = GetNode();
    rig.SetLocalEulerAngles({90.0f - _elevation, -_azimuth, 0.0f});
    Vec3 base = CalculateTrackingInfo().goal;
    if (immediately) {
        FinishChangeLerp();
    } else {
        // The finish offset is left out of the speed limit, so a change to it shows at once.
        base = Math::MoveTowards(rig.Position() - _finishOffset, base, _moveSpeed * Time::Delta());
    }
    rig.SetPosition(base + _finishOffset);
}

Tracker::TrackingInfo Tracker::CalculateTrackingInfo() const {
    // With radius 10, elevation 30 and azimuth 0 the pitch is 60 degrees: the goal lies 8.66 above
    // the pivot and 5 from it along negative Z.
    const float pitch = (90.0f - _elevation) * Math::DegToRad;
    const float around = (_azimuth - 90.0f) * Math::DegToRad;
    const float horizontal = _radius * std::cos(pitch);
    const Vec3 pivot = _target->Position() + _beginOffset;
    return {pivot,
            pivot + Vec3(std::cos(around) * horizontal, _radius * std::sin(pitch), std::sin(around) * horizontal)};
}

void Tracker::LateUpdate() {
    if (_updateTime == UpdateTime::Late) {
        Tracking();
    }
}

Routine Tracker::Co_Glide(Vec3 from) {
    const float duration =
        Math::Clamp(Math::Length(from) / _changeUnitDist * _changeTimePerUnit, _changeTime_Min, _changeTime_Max);
    for (float elapsed = 0.0f; elapsed < duration && _childRoot; elapsed += Time::Delta()) {
        _childRoot->SetLocalPosition(Math::Lerp(from, Math::Zero, _changeCurve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    FinishChangeLerp();
}

}  // namespace Zentoria::Common
