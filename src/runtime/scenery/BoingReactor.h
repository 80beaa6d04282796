#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// Makes a plant sway on a spring while the component is enabled: being switched on is the push that starts it.
/// While it is disabled the plant stands still, and the renderers at and below its node are static.
class BoingReactor final : public BehaviourBase {
public:
    // Set by the template.
    float _swing = 9.0f;      ///< Degrees of the first swing.
    float _frequency = 2.6f;  ///< Swings a second.
    float _damping = 3.5f;    ///< How fast they die down, per second.

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void SetStill(bool still) const;

    Quat _rest;
    float _elapsed = 0.0f;
};

}  // namespace Zentoria::Common
