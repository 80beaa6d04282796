#pragma once

#include <string>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {

class IShortCutUsable;

/// Carries whoever enters the trigger on its node over a ledge or a gap. A subclass supplies the points, which are
/// read anew every frame. The end must lie on the navigation mesh and outside the trigger of the way back.
class ShortCutObjectBase : public BehaviourBase {
public:
    virtual Vec3 StartPoint() const = 0;
    virtual Vec3 EndPoint() const = 0;
    virtual Vec3 LookingPoint() const = 0;

    const Curve& XZCurve() const { return _xzCurve; }
    const Curve& YCurve() const { return _yCurve; }
    const Curve& JumpCurve() const { return _jumpCurve; }
    float JumpAmount() const { return _jumpAmount; }
    float ApproachStartPosDuration() const { return _approachStartPosDuration; }
    float MoveDuration() const { return _moveDuration; }
    int PlayAnimHash() const;

    // Set by the template. Curves run over the move's normalised time; durations are on the game's clock.
    Curve _xzCurve;    ///< From 0 to 1.
    Curve _yCurve;     ///< From 0 to 1.
    Curve _jumpCurve;  ///< 0 at both ends.
    float _jumpAmount = 0.0f;
    float _approachStartPosDuration = 0.1f;
    float _moveDuration = 1.0f;
    std::string _playAnimStateName;

protected:
    virtual void OnStartShortCutMove(IShortCutUsable& /*target*/) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Routine Co_Jump(Ref<IShortCutUsable> target);
    Vec3 PositionAt(float t) const;

    RoutineHandle _jump;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
