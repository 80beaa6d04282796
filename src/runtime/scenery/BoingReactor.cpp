/*
 * Sways a plant as a decaying oscillation about the rotation it had when enabled, and puts it back
 * when disabled.
 */
#include "runtime/scenery/BoingReactor.h"

#include "engine/render/Renderer.h"
#include "runtime/TimeManager.h"

namespace Zentoria::Common {

void BoingReactor::OnEnable() {
    // Each frame's rotation is built from this one, not from the last frame's, so errors cannot
    // add up.
    _rest = GetNode().LocalRotation();
    _elapsed = 0.0f;
    SetStill(false);
}

void BoingReactor::Update() {
    _elapsed += TimeManager::deltaTime();
    const float phase = _elapsed * _frequency * 2.0f * Math::Pi;
    // With the defaults, 0.2 s in, the reach is 9 * exp(-0.7), about 4.5 degrees.
    const float reach = _swing * std::exp(-_damping * _elapsed);
    // The two axes swing at different rates, so the tip circles instead of nodding.
    GetNode().SetLocalRotation(_rest *
                               Math::Euler(reach * 0.6f * std::sin(phase * 0.8f), 0.0f, reach * std::sin(phase)));
}

void BoingReactor::OnDisable() {
    GetNode().SetLocalRotation(_rest);
    SetStill(true);
}

void BoingReactor::SetStill(bool still) const {
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>(Node::Search::IncludeInactive)) {
        renderer->SetStatic(still);
    }
}

}  // namespace Zentoria::Common
