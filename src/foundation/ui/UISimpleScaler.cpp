/*
 * Multiplies the scale recorded in `Start` by the curve's value mapped onto the two bounds:
 * between 0.8 and 1.2, a value of 0.5 gives 1.0.
 */
#include "foundation/ui/UISimpleScaler.h"

namespace Quillfen::UI {

void UISimpleScaler::Start() {
    _scaleDist = _maxScale - _minScale;
    _orgScale = GetNode().LocalScale();
}

void UISimpleScaler::Update() {
    GetNode().SetLocalScale(_orgScale * (_minScale + _scaleDist * _scaleCurve.Evaluate(_timer / _scalingDuration)));
    _timer += Time::Delta();
    if (_timer > _scalingDuration) {
        // Carrying the excess over keeps the rhythm independent of the frame rate.
        _timer -= _scalingDuration;
    }
}

}  // namespace Quillfen::UI
