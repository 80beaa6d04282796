#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Cuts the drawing and the pointer targets of its descendants to its rectangle. It does not break batches.
class ClipRect final : public Widget {
public:
    ClipRect() { GetRect().GetParts().clip = this; }

    /// Negative values widen the visible area.
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }

    /// In the node's own space; inside out when the padding leaves nothing.
    Rect VisibleRect() const { return _padding.Shrink(GetRect().LocalRect()); }

private:
    Padding _padding;
};

}  // namespace Engine
