/*
 * Alternates between two states, a pulse along the curve and a pause that leaves the last scale in
 * place. `Start` draws the first pause, and the end of each pause draws the next one.
 */
#include "foundation/ui/UISimpleScalerWithInterval.h"

namespace Quillfen::UI {

void UISimpleScalerWithInterval::Start() {
    _interval = DrawInterval();
    _orgScale = GetNode().LocalScale();
}

void UISimpleScalerWithInterval::Update() {
    if (_state == EState::Scaling) {
        GetNode().SetLocalScale(_orgScale * _scaleCurve.Evaluate(_scaleTimer / _scalingDuration));
        _scaleTimer += Time::Delta();
        if (_scaleTimer >= _scalingDuration) {
            _scaleTimer -= _scalingDuration;
            // Without a pause the next pulse follows at once. The pausing state is then not
            // entered, so no new interval is drawn either.
            _state = _interval > 0.0f ? EState::Interval : EState::Scaling;
        }
    } else {
        _intervalTimer += Time::Delta();
        if (_intervalTimer >= _interval) {
            _interval = DrawInterval();
            _intervalTimer = 0.0f;
            _state = EState::Scaling;
        }
    }
}

float UISimpleScalerWithInterval::DrawInterval() {
    return _intervalMin > 0.0f && _intervalMax > 0.0f ? _rng.Range(_intervalMin, _intervalMax) : 0.0f;
}

}  // namespace Quillfen::UI
