/*
 * Holds a renderer's cutoff at 0 through the wait, then raises it until the dissolve time is
 * reached.
 */
#include "runtime/scenery/DissolveAnimPlayer.h"

#include "engine/render/Renderer.h"
#include "runtime/TimeManager.h"

namespace Zentoria::Common {

void DissolveAnimPlayer::OnEnable() {
    if (_renderer) {
        _pastTime = 0.0f;
        _renderer->SetCutoff(0.0f);
    }
}

void DissolveAnimPlayer::Update() {
    if (!_renderer || _pastTime > _dissolveTime) {
        return;
    }
    _pastTime += TimeManager::deltaTime();
    if (_pastTime >= _waitTime) {
        _pastTime = std::min(_pastTime, _dissolveTime);
        // With the defaults the cutoff is 0.25 at 0.75 s and stops at 0.5 at 1 s.
        _renderer->SetCutoff((_pastTime - _waitTime) / _dissolveTime);
    }
}

}  // namespace Zentoria::Common
