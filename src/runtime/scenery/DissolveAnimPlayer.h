#pragma once

#include "Zentoria.h"

namespace Engine {
class Renderer;
}

namespace Zentoria::Common {

/// Starts to dissolve a renderer a moment after each activation.
class DissolveAnimPlayer : public BehaviourBase {
public:
    // Set by the template; times are seconds of game time.
    Ref<Renderer> _renderer;
    float _waitTime = 0.5f;
    float _dissolveTime = 1.0f;  ///< Counted from the activation, so the wait cuts the dissolve short.

private:
    void OnEnable() override;
    void Update() override;

    float _pastTime = 0.0f;
};

}  // namespace Zentoria::Common
