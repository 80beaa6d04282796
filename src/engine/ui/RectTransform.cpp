/*
 * Works out a rectangle's position and size from its parent's rectangle and its own anchors, pivot
 * and size delta. The setters that change something end in `Place`, which moves the node and
 * passes a new size or pivot on to the mesh, the children and the layout queue. Positions and
 * sizes thus run down the tree at once, while layout is only marked.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

RectTransform::RectTransform() {
    GetNode()._rect = this;
    // The node's present position becomes the anchored one. The flag forces the notices even if
    // the size is still the default.
    Place(Vec2(GetNode().LocalPosition()), true);
}

RectTransform::~RectTransform() {
    // The node may point to another rectangle by now, whose entry must stay.
    if (GetNode()._rect == this) {
        GetNode()._rect = nullptr;
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // `AnchoredPosition` still reads against the old anchor point here, as `Place` replaces it
    // only afterwards.
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot != _pivot) {
        _pivot = pivot;
        Place(AnchoredPosition(), true);
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position(GetNode().LocalPosition());
    // While the node stands where `Place` put it, the stored value comes back without rounding;
    // once something else moved it, the node's position decides.
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Place(AnchoredPosition());
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (1.0f - _pivot);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    Place(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch(Padding inset) {
    _anchorMin = Align::BottomLeft;
    _anchorMax = Align::TopRight;
    SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void RectTransform::SetSize(Vec2 size) {
    // Between anchors at 0 and 1 in a parent 400 wide, a width of 300 needs a delta of -100.
    SetSizeDelta(size - (_anchorMax - _anchorMin) * ParentRect().Size());
}

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 delta = _sizeDelta;
    delta[axis] = length - (_anchorMax[axis] - _anchorMin[axis]) * ParentRect().Size()[axis];
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Node& node = GetNode();
    return {node.TransformPoint({rect.min, 0.0f}), node.TransformPoint({rect.min.x, rect.max.y, 0.0f}),
            node.TransformPoint({rect.max, 0.0f}), node.TransformPoint({rect.max.x, rect.min.y, 0.0f})};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = Canvas::Of(GetNode());
    return canvas != nullptr ? canvas->ToScreen(GetNode(), LocalRect()) : Rect();
}

RectTransform* RectTransform::Parent() const {
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetRect() : nullptr;
}

void RectTransform::OnParentChanged(Node& moved, Node* oldParent, bool keptWorldPose) {
    if (&moved != &GetNode()) {
        return;
    }
    if (!keptWorldPose) {
        Place(AnchoredPosition());
        return;
    }
    const Rect parent = ParentRect();
    // Outside any rectangle a stretched widget had no size worth keeping.
    if (oldParent != nullptr && oldParent->GetRect() != nullptr) {
        _sizeDelta = _size - (_anchorMax - _anchorMin) * parent.Size();
    }
    // `_anchorPoint` still belongs to the old parent, so the anchored position is taken from the
    // new parent's rectangle instead.
    Place(Vec2(moved.LocalPosition()) - AnchorPoint(parent));
}

void RectTransform::OnChildrenChanged() {
    if (_parts.layout) {
        Layout::MarkDirty(*this);
    }
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent != nullptr ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The point lies between the anchors at the pivot's fraction: with anchors 0 and 1 and pivot
    // 0.25 it is a quarter of the way across the parent.
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place(Vec2 anchoredPosition, bool pivotMoved) {
    const Rect parent = ParentRect();
    _anchorPoint = AnchorPoint(parent);
    _anchoredPosition = anchoredPosition;

    Node& node = GetNode();
    const Vec3 position(_anchorPoint + anchoredPosition, node.LocalPosition().z);
    if (position != node.LocalPosition()) {
        node.SetLocalPosition(position);
    }

    const Vec2 size = (_anchorMax - _anchorMin) * parent.Size() + _sizeDelta;
    // A mere move ends here, since children depend on this rectangle's size and pivot, not on its
    // position.
    if (size != _size || pivotMoved) {
        _size = size;
        if (_parts.graphic) {
            _parts.graphic->MarkMeshDirty();
        }
        PlaceChildren();
        Layout::MarkDirty(*this);
    }
}

void RectTransform::PlaceChildren() {
    for (const Node* child : GetNode().Children()) {
        if (RectTransform* rect = child->GetRect()) {
            // The descent stops at a child whose size stays the same, such as one whose two
            // anchors coincide.
            rect->Place(rect->AnchoredPosition());
        }
    }
}

}  // namespace Engine
