#pragma once

#include "engine/core/Random.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// Pulses its node along a curve, with a random pause after each pulse.
class UISimpleScalerWithInterval : public Component {
public:
    // Set by the template.
    Curve _scaleCurve;              ///< The scale factor over the time 0..1.
    float _scalingDuration = 1.0f;  ///< Above 0.
    float _intervalMin = 0.0f;      ///< There are pauses only when both bounds are above 0.
    float _intervalMax = 0.0f;

private:
    enum class EState { Scaling, Interval };

    void Start() override;
    void Update() override;
    float DrawInterval();

    EState _state = EState::Scaling;
    float _scaleTimer = 0.0f;
    float _interval = 0.0f;
    float _intervalTimer = 0.0f;
    Vec3 _orgScale = Math::One;
    Rng _rng{InstanceId()};
};

}  // namespace Quillfen::UI
