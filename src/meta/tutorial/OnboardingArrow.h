#pragma once

#include "Zentoria.h"

namespace Zentoria::Tutorial {

/// One coordinate that may be pinned to a value.
struct FixedElement {
    float Value = 0.0f;
    bool IsFixed = false;

    void Reset() { *this = {}; }
    float Apply(float free) const { return IsFixed ? Value : free; }
};

struct FixedData {
    FixedElement x;
    FixedElement y;
    FixedElement z;

    void Reset() { *this = {}; }
    Vec3 Apply(Vec3 free) const { return {x.Apply(free.x), y.Apply(free.y), z.Apply(free.z)}; }
};

/// An arrow in the world that floats beside a start point and points at a target. Close to the target it leaves the
/// start point and hovers above, with its tip at the hovering point. It runs on the engine's clock.
class OnboardingArrow : public BehaviourBase {
public:
    void Show() { _model->SetActive(true); }
    void Hide() { _model->SetActive(false); }

    /// Jumps there, and then keeps `fromDistance` from it, toward the target.
    void ChangeTrackFrom(Node* from, float fromDistance);
    /// Within `toDistance` of the target, if that is above 0, it hovers `induceHeight` over it.
    void ChangeLookTo(Node* to, float toDistance = 0.0f, float induceHeight = 0.0f);

    // Pin coordinates of its world position, or its Euler angles. Neither holds while it hovers.
    void SetFixedTrackX(float value, bool isFixed) { _fixedTrack.x = {value, isFixed}; }
    void SetFixedTrackY(float value, bool isFixed) { _fixedTrack.y = {value, isFixed}; }
    void SetFixedTrackZ(float value, bool isFixed) { _fixedTrack.z = {value, isFixed}; }
    void SetActiveFixedTrackX(bool isFixed) { _fixedTrack.x.IsFixed = isFixed; }
    void SetActiveFixedTrackY(bool isFixed) { _fixedTrack.y.IsFixed = isFixed; }
    void SetActiveFixedTrackZ(bool isFixed) { _fixedTrack.z.IsFixed = isFixed; }
    void ResetFixedTrack() { _fixedTrack.Reset(); }
    void SetFixedLookX(float value, bool isFixed) { _fixedLook.x = {value, isFixed}; }
    void SetFixedLookY(float value, bool isFixed) { _fixedLook.y = {value, isFixed}; }
    void SetFixedLookZ(float value, bool isFixed) { _fixedLook.z = {value, isFixed}; }
    void SetActiveFixedLookX(bool isFixed) { _fixedLook.x.IsFixed = isFixed; }
    void SetActiveFixedLookY(bool isFixed) { _fixedLook.y.IsFixed = isFixed; }
    void SetActiveFixedLookZ(bool isFixed) { _fixedLook.z.IsFixed = isFixed; }
    void ResetFixedLook() { _fixedLook.Reset(); }

    // Set by the template.
    Ref<Node> _model;                ///< Points along +z; inactive.
    Vec3 _lead{};                    ///< The model's place, in metres, while it keeps beside the start point.
    float _trackingDuration = 0.1f;  ///< Seconds over which its position is smoothed.
    float _lookingDuration = 0.1f;   ///< The same for its rotation.

private:
    void Update() override;

    Ref<Node> _trackFrom;
    Ref<Node> _lookTo;
    float _fromDistance = 0.0f;
    float _toDistance = 0.0f;
    float _induceHeight = 0.0f;
    FixedData _fixedTrack;
    FixedData _fixedLook;
};

}  // namespace Zentoria::Tutorial
