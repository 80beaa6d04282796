#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// Pulses its node between two multiples of the scale that it has before its first frame.
class UISimpleScaler : public Component {
public:
    // The height of the pulse is fixed before the first frame; a later minimum only shifts it.
    float MinScale() const { return _minScale; }
    void SetMinScale(float scale) { _minScale = scale; }
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float scale) { _maxScale = scale; }

    // Set by the template.
    Curve _scaleCurve;  ///< Over the time 0..1: 0 is the minimum, 1 the maximum.
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    float _scalingDuration = 1.0f;  ///< Above 0.

private:
    void Start() override;
    void Update() override;

    float _scaleDist = 0.0f;
    float _timer = 0.0f;
    Vec3 _orgScale = Math::One;
};

}  // namespace Quillfen::UI
