#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ClipRect;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Selectable;
class SizeToContent;

/// Indexes a `Vec2`.
enum Axis : int { AxisX = 0, AxisY = 1 };

/// Distances inward from the four edges of a rectangle.
struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Padding&) const = default;
};

/// Nine places in a rectangle as fractions of it: for anchors, pivots and alignments.
namespace Align {
inline constexpr Vec2 TopLeft{0.0f, 1.0f};
inline constexpr Vec2 Top{0.5f, 1.0f};
inline constexpr Vec2 TopRight{1.0f, 1.0f};
inline constexpr Vec2 Left{0.0f, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1.0f, 0.5f};
inline constexpr Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};
inline constexpr Vec2 BottomRight{1.0f, 0.0f};
}  // namespace Align

/// Gives its node a rectangle that follows the parent's. The node's position is the pivot, so `Node::SetPosition`
/// moves a widget like anything else. Everything here is valid at once, on inactive nodes too; only what a
/// `LayoutGroup` or `SizeToContent` decides waits for the layout step (or `Layout::RebuildNow`).
/// A new one is 100 x 100, anchored and pivoted at the centre.
class RectTransform final : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    /// Fractions of the parent's rectangle. Setting one keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// A fraction of its own rectangle. Setting it keeps the anchored position, so the rectangle moves.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it cover its parent.
    void Stretch(Padding inset = {});

    /// The real size, whatever the anchors are.
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);

    /// Around the pivot.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The pixels it covers; empty outside a canvas.
    Rect ScreenRect() const;

    /// The rectangle of the parent node, or null.
    RectTransform* Parent() const;

    /// The widgets on this node that the interface has to find without a search. Each enters itself.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<ClipRect> clip;
        Ref<Selectable> selectable;
        Ref<LayoutGroup> layout;
        Ref<LayoutElement> layoutElement;
        Ref<SizeToContent> sizeToContent;
    };
    Parts& GetParts() { return _parts; }
    const Parts& GetParts() const { return _parts; }

private:
    friend class Layout;

    void OnParentChanged(Node& moved, Node* oldParent, bool keptWorldPose) override;
    void OnChildrenChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    /// Works out position and size again, and passes a change on to the children.
    void Place(Vec2 anchoredPosition, bool pivotMoved = false);
    void PlaceChildren();

    Vec2 _anchorMin = Align::Center;
    Vec2 _anchorMax = Align::Center;
    Vec2 _pivot = Align::Center;
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _size{100.0f, 100.0f};
    Vec2 _anchorPoint;       ///< In the parent's space.
    Vec2 _anchoredPosition;  ///< As last set, so that it reads back exactly while nobody moves the node.
    bool _layoutIsQueued = false;
    Parts _parts;
};

/// Base of the components that need a rectangle; it adds one to the node when there is none.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *_rectTransformOfNode; }

protected:
    Widget() : _rectTransformOfNode(GetNode().GetOrAdd<RectTransform>()) {}

private:
    Ref<RectTransform> _rectTransformOfNode;
};

}  // namespace Engine
