/*
 * Turns the chained calls of `Element` into anchors, offsets, pivots and layout components. On
 * each axis a length comes from a fixed size, a stretch, a share of the layout or the content, and
 * choosing one way switches off those that would fight it. Calls look at the parent as it is at
 * that moment, so it has to become a row or column before its children are placed.
 */
#include "content/kit/ui/Element.h"

#include <stdexcept>

namespace Zentoria::Content::kit::placing {

namespace {

bool Hugs(const RectTransform& rect, Axis axis) {
    return rect.GetParts().sizeToContent && rect.GetParts().sizeToContent->Fits(axis);
}

void SetHugs(RectTransform& rect, Axis axis, bool hugs) {
    // A piece that never hugged gets no needless component here. `SetFits` takes both axes, so the
    // other one is read back and passed on unchanged.
    if (hugs == Hugs(rect, axis)) {
        return;
    }
    const bool width = axis == AxisX ? hugs : Hugs(rect, AxisX);
    const bool height = axis == AxisY ? hugs : Hugs(rect, AxisY);
    rect.GetNode().GetOrAdd<SizeToContent>().SetFits(width, height);
}

void SetShares(RectTransform& rect, Axis axis, float shares) {
    if (shares > 0.0f || rect.GetParts().layoutElement) {
        auto& element = rect.GetNode().GetOrAdd<LayoutElement>();
        Vec2 flexible = element.Flexible();
        flexible[axis] = shares;
        element.SetFlexible(flexible);
    }
}

void LeaveLayout(RectTransform& rect) {
    if (rect.Parent() != nullptr && rect.Parent()->GetParts().layout) {
        rect.GetNode().GetOrAdd<LayoutElement>().SetIgnoresLayout(true);
    }
}

}  // namespace

void At(RectTransform& rect, Vec2 place, Vec2 inset) {
    LeaveLayout(rect);
    // Read before the anchors move, since offsets are relative to them, and put back afterwards.
    const Vec2 size = rect.Size();
    Vec2 pivot = rect.Pivot();
    for (const Axis axis : {AxisX, AxisY}) {
        // What changes its size has to grow away from the edge that it is pinned to.
        pivot[axis] = Hugs(rect, axis) ? place[axis] : pivot[axis];
        inset[axis] = place[axis] == 1.0f ? -inset[axis] : inset[axis];
    }
    rect.SetAnchors(place, place);
    rect.SetPivot(pivot);
    rect.SetSize(size);
    // With a centred pivot, a 100 wide piece at place 1 with inset -16 gets 16 + (0.5 - 1) * 100 =
    // -34, so its right edge ends 16 beyond the parent's.
    rect.SetAnchoredPosition(inset + (pivot - place) * size);
}

void Span(RectTransform& rect, Axis axis, float lowInset, float highInset) {
    LeaveLayout(rect);
    SetHugs(rect, axis, false);
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    Vec2 offsetMin = rect.OffsetMin();
    Vec2 offsetMax = rect.OffsetMax();
    anchorMin[axis] = 0.0f;
    anchorMax[axis] = 1.0f;
    offsetMin[axis] = lowInset;
    offsetMax[axis] = -highInset;
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
}

void Resize(RectTransform& rect, Axis axis, float length) {
    SetHugs(rect, axis, false);
    SetShares(rect, axis, 0.0f);
    if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) {
        // The edge that it is pinned by stays where it is.
        Vec2 position = rect.AnchoredPosition();
        // Going from 100 to 60 with pivot 0.5 and anchor 1 adds (0.5 - 1) * -40 = 20, just what
        // the half width loses.
        position[axis] += (rect.Pivot()[axis] - rect.AnchorMin()[axis]) * (length - rect.Size()[axis]);
        rect.SetAnchoredPosition(position);
    }
    rect.SetSize(axis, length);
}

void Grow(RectTransform& rect, Axis axis, float shares) {
    SetHugs(rect, axis, false);
    SetShares(rect, axis, shares);
}

void Hug(RectTransform& rect, Axis axis) {
    SetShares(rect, axis, 0.0f);
    SetHugs(rect, axis, true);
    // A piece pinned at 1 gets pivot 1 and grows left or down; a stretched one gets 0.5. This
    // covers hugging after `At`, which itself covers the other order.
    Vec2 pivot = rect.Pivot();
    pivot[axis] = (rect.AnchorMin()[axis] + rect.AnchorMax()[axis]) * 0.5f;
    MovePivot(rect, pivot);
}

void MovePivot(RectTransform& rect, Vec2 pivot) {
    // Offsets describe the edges, so writing them back keeps the rectangle in place under its new
    // pivot.
    const Vec2 offsetMin = rect.OffsetMin();
    const Vec2 offsetMax = rect.OffsetMax();
    rect.SetPivot(pivot);
    rect.SetOffsets(offsetMin, offsetMax);
}

void Line(RectTransform& rect, Axis direction, float spacing) {
    Node& node = rect.GetNode();
    if (direction == AxisX) {
        node.GetOrAdd<RowLayout>().SetSpacing(spacing);
    } else {
        node.GetOrAdd<ColumnLayout>().SetSpacing(spacing);
    }
}

void Block(RectTransform& rect) {
    if (!rect.GetParts().graphic) {
        // Pointers need a graphic to land on, so a piece without one gets an invisible image.
        rect.GetNode().Add<Image>().SetColor(Color::Clear());
    }
    rect.GetParts().graphic->SetPointerTarget(true);
}

void FillColumn(RectTransform& rect) {
    if (const Node* parent = rect.GetNode().Parent(); parent != nullptr && parent->Get<ColumnLayout>() != nullptr) {
        // A column that hugs its children cannot also lend them its width.
        if (!Hugs(*parent->GetRect(), AxisX)) {
            Grow(rect, AxisX, 1.0f);
        }
    }
}

void ThrowMissingPart(const Node& node, std::string_view name) {
    throw std::logic_error(fmt::format("The component that is asked for is not on {}/{}", node.Path(), name));
}

}  // namespace Zentoria::Content::kit::placing
