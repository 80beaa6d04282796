/*
 * Runs one reusable effect from `Play` to `Stop` and moves it along with a target in between.
 * `Init` must come first, because it records the parent to which `Stop` returns the effect. Once
 * the time is up `Update` calls `Stop` itself, which also drops the target, so a trace has to be
 * set anew for each use.
 */
#include "runtime/pools/FXBase.h"

namespace Zentoria::Common {

void FXBase::Init() {
    _owner = GetNode().Parent();
    Stop();
}

void FXBase::Play() {
    _isPlaying = true;
    _lastUsedAt = Time::Now();
    GetNode().SetActive(true);
}

void FXBase::Stop() {
    constexpr Vec3 parkingPlace{100000.0f, 0.0f, 0.0f};
    SetParent(_owner);
    SetPosition(parkingPlace);
    _isPlaying = false;
    _traceTarget = nullptr;
    GetNode().SetActive(false);
}

void FXBase::SetTrace(Node* traceTarget, Vec3 offset) {
    _traceTarget = traceTarget;
    _traceOffset = offset;
    FollowTrace();
}

void FXBase::SetPositionChildRoot(Vec3 localPosition) {
    if (_childRoot) {
        _childRoot->SetLocalPosition(localPosition);
    } else {
        // This adds to where the effect stands: two calls with (1, 0, 0) move it 2 units along its
        // own x axis, while a child root would stay at 1.
        SetPosition(GetNode().Position() + GetNode().Rotation() * localPosition);
    }
}

void FXBase::SetRotationChildRoot(Quat localRotation) {
    if (_childRoot) {
        _childRoot->SetLocalRotation(localRotation);
    } else {
        SetRotation(GetNode().Rotation() * localRotation);
    }
}

void FXBase::Update() {
    if (!_isPlaying) {
        return;
    }
    FollowTrace();
    // The time counts from the latest `Play`: started at 10.0 with a length of 3.0, the effect
    // stops in the first update at 13.0 or later.
    if (!_isInfinite && Time::Now() - _lastUsedAt >= _timeLength) {
        Stop();
    }
}

void FXBase::FollowTrace() {
    if (_traceTarget) {
        SetPosition(_traceTarget->Position() + _traceOffset);
    }
}

}  // namespace Zentoria::Common
