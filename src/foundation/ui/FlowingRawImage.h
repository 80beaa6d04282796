#pragma once

#include "engine/ui/RawImage.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI::Util {

/// Scrolls the repeating texture of a raw image.
class FlowingRawImage : public Component {
public:
    // Set by the template.
    Ref<RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;  ///< Repeats of the texture a second.
    float _flowingSpeed_Y = 0.1f;

private:
    void Start() override {
        if (_rawImage) {
            _uvRect = _rawImage->UvRect();
        }
    }

    void Update() override {
        if (_rawImage) {
            const Vec2 step = Vec2(_flowingSpeed_X, _flowingSpeed_Y) * Time::Delta();
            _uvRect = {_uvRect.min + step, _uvRect.max + step};
            _rawImage->SetUvRect(_uvRect);
        }
    }

    Rect _uvRect;
};

}  // namespace Quillfen::UI::Util
