#pragma once

#include "engine/render/Bitmap.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util::TextureScaleUtil {

/// Resizes the image in place, its rows shared among the processors. Bad arguments log an error and change nothing.
void ChangeScale(Bitmap& texture, int width, int height, bool useBilinear = true);

constexpr Color ColorLerpUnclamped(Color c1, Color c2, float value) {
    return c1 + (c2 - c1) * value;
}

}  // namespace Quillfen::Util::TextureScaleUtil
