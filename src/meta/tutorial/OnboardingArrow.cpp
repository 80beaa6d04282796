/*
 * Moves and turns an arrow on each update, once both a start point and a target are set. It eases
 * toward a spot beside the start point, or jumps above the target when that spot is close enough.
 */
#include "meta/tutorial/OnboardingArrow.h"

#include "foundation/text/LogClassPrinter.h"

namespace Zentoria::Tutorial {

namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("OnboardingArrow", "#ffd700");
    return printer;
}

}  // namespace

void OnboardingArrow::ChangeTrackFrom(Node* from, float fromDistance) {
    if (from == nullptr) {
        Printer().Error("ChangeTrackFrom", "from is null");
        return;
    }
    _trackFrom = from;
    _fromDistance = fromDistance;
    // Jumping there spares the arrow a glide from its previous place.
    GetNode().SetPosition(from->Position());
}

void OnboardingArrow::ChangeLookTo(Node* to, float toDistance, float induceHeight) {
    if (to == nullptr) {
        Printer().Error("ChangeLookTo", "to is null.");
        return;
    }
    _lookTo = to;
    _toDistance = toDistance;
    _induceHeight = induceHeight;
}

void OnboardingArrow::Update() {
    if (!_trackFrom || !_lookTo) {
        return;
    }
    Node& arrow = GetNode();
    const Vec3 from = _trackFrom->Position();
    const Vec3 target = _lookTo->Position();
    const Vec3 goal = from + Math::Normalize(target - from) * _fromDistance;
    // Measured from the goal, not the start point: with a lead of 1 and a limit of 1.5, hovering
    // begins 2.5 from the target.
    const bool near = _toDistance > 0.0f && Math::Distance(goal, target) <= _toDistance;
    arrow.SetPosition(near ? target + Math::Up * _induceHeight
                           : _fixedTrack.Apply(Math::Lerp(arrow.Position(), goal, Time::Delta() / _trackingDuration)));
    // Led out along a downward look, the model would sink under the hovering point, onto whatever it points at.
    if (_model) {
        _model->SetLocalPosition(near ? Math::Zero : _lead);
    }

    // Uses the position just set, so an arrow hovering above the target turns to face straight
    // down.
    const Quat toward = Math::LookRotation(target - arrow.Position());
    const Vec3 angles = Math::EulerAngles(Math::Lerp(arrow.Rotation(), toward, Time::Delta() / _lookingDuration));
    arrow.SetEulerAngles(near ? angles : _fixedLook.Apply(angles));
}

}  // namespace Zentoria::Tutorial
