/*
 * Turns changes to widgets into queued work and later sizes and places whole trees of rectangles.
 * Setters and enable hooks call `MarkDirty`, which queues the topmost rectangle that the change
 * can reach, and `Flush` rebuilds what is queued. A rebuild goes down the tree once for widths and
 * then once for heights; at each rectangle it fits the size, lets the group place its members, and
 * goes on to the children. Groups measure with `ContentSize` and place with `PlaceChild`. The
 * widgets of a node find each other through the rectangle's `Parts`, which their constructors fill
 * in.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

/// A rebuild reaches everything that its own changes could make dirty, so those are not queued.
bool isRebuilding = false;

std::vector<Ref<RectTransform>>& Queue() {
    static std::vector<Ref<RectTransform>> queue;
    return queue;
}

template <class T>
T* IfEnabled(const Ref<T>& part) {
    return part && part->IsEnabled() ? part.Get() : nullptr;
}

float Shares(const RectTransform& rect, Axis axis) {
    const LayoutElement* element = IfEnabled(rect.GetParts().layoutElement);
    return element != nullptr ? element->Flexible()[axis] : 0.0f;
}

// A wish of 0 is a real one; only a negative value counts as none.
std::optional<float> WishedSize(const RectTransform& rect, Axis axis) {
    const LayoutElement* element = IfEnabled(rect.GetParts().layoutElement);
    return element != nullptr && element->Preferred()[axis] >= 0.0f ? std::optional(element->Preferred()[axis])
                                                                    : std::nullopt;
}

std::optional<float> FittedSize(const RectTransform& rect, Axis axis) {
    const SizeToContent* fitter = IfEnabled(rect.GetParts().sizeToContent);
    return fitter != nullptr && fitter->Fits(axis) ? std::optional(fitter->ContentSize(axis)) : std::nullopt;
}

/// What a child takes along a row or column before the rest is shared out.
float BaseLength(RectTransform& child, Axis axis) {
    // A child with shares starts from its wish or 0, not from the size it has: that size holds the
    // room shared out last time, which would be counted again.
    return Shares(child, axis) > 0.0f ? WishedSize(child, axis).value_or(0.0f) : Layout::PreferredSize(child, axis);
}

template <class Visit>
void ForEachMember(const Node& parent, Visit visit) {
    for (const Node* child : parent.Children()) {
        if (RectTransform* rect = LayoutGroup::Member(*child)) {
            visit(*rect);
        }
    }
}

}  // namespace

void Layout::RebuildNow(RectTransform& root) {
    const Vec2 sizeBefore = root.Size();
    // Keeping the old value lets a rebuild inside another one end without lifting the outer one's
    // block on `MarkDirty`.
    const bool wasRebuilding = std::exchange(isRebuilding, true);
    // Heights can depend on finished widths: a grid without a fixed column count gets its rows
    // from its width.
    Arrange(root, AxisX, false);
    Arrange(root, AxisY, false);
    isRebuilding = wasRebuilding;

    const RectTransform* parent = root.Parent();
    // A new size of the root moves its siblings, so the parent's group has to run as well. The
    // flag must be restored before this, or `MarkDirty` would return at once.
    if (root.Size() != sizeBefore && parent != nullptr && parent->GetParts().layout) {
        MarkDirty(root);
    }
}

void Layout::Flush() {
    std::vector<Ref<RectTransform>>& queue = Queue();
    // A rebuild can append the parent's layout to the queue, which may move the vector's storage.
    // The index stays valid, and the size read anew each turn brings the added entries into this
    // same run.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (RectTransform* rect = queue[index]) {
            // An inactive one is queued again when it is enabled.
            if (rect->GetNode().IsActiveInHierarchy()) {
                RebuildNow(*rect);
            }
            // Lowered for inactive rectangles too, otherwise `MarkDirty` would take them for
            // queued after the queue is cleared.
            rect->_layoutIsQueued = false;
        }
    }
    queue.clear();
}

void Layout::MarkDirty(RectTransform& rect) {
    if (isRebuilding) {
        return;
    }
    RectTransform* top = &rect;
    // A group's size and the places of its other members may depend on this child, so the climb
    // goes on while the parent has an enabled group. A label in a row in a column queues just the
    // column.
    while (top->Parent() != nullptr && IfEnabled(top->Parent()->GetParts().layout) != nullptr) {
        top = top->Parent();
    }
    if ((top->GetParts().layout || top->GetParts().sizeToContent) && !top->_layoutIsQueued) {
        top->_layoutIsQueued = true;
        Queue().emplace_back(top);
    }
}

float Layout::PreferredSize(RectTransform& rect, Axis axis) {
    const std::optional<float> wished = WishedSize(rect, axis);
    return wished ? *wished : FittedSize(rect, axis).value_or(rect.Size()[axis]);
}

// Handles one axis from the top down, so a group knows its own size before it divides it among its
// children.
void Layout::Arrange(RectTransform& rect, Axis axis, bool isSizedByParent) {
    // A size given by the parent's group stands; fitting it here would undo a stretch or a share
    // of the spare room.
    if (const std::optional<float> size = isSizedByParent ? std::nullopt : FittedSize(rect, axis)) {
        rect.SetSize(axis, *size);
    }
    LayoutGroup* group = IfEnabled(rect.GetParts().layout);
    if (group != nullptr) {
        group->Arrange(axis);
    }
    for (const Node* child : rect.GetNode().Children()) {
        if (child->IsActiveSelf() && child->GetRect() != nullptr) {
            // A child that ignores the layout is still visited, but counts as not sized by its
            // parent and may fit itself to its content.
            Arrange(*child->GetRect(), axis, group != nullptr && LayoutGroup::Member(*child) != nullptr);
        }
    }
}

// LayoutElement

LayoutElement::LayoutElement() {
    // Entered once, whether enabled or not, which is why readers go through `IfEnabled`.
    GetRect().GetParts().layoutElement = this;
}

void LayoutElement::SetPreferred(Vec2 size) {
    if (std::exchange(_preferred, size) != size) {
        Layout::MarkDirty(GetRect());
    }
}

void LayoutElement::SetFlexible(Vec2 shares) {
    _flexible = shares;
    Layout::MarkDirty(GetRect());
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    Layout::MarkDirty(GetRect());
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(GetRect());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(GetRect());
}

// SizeToContent

SizeToContent::SizeToContent(bool width, bool height) : _fitsWidth(width), _fitsHeight(height) {
    GetRect().GetParts().sizeToContent = this;
}

void SizeToContent::SetFits(bool width, bool height) {
    _fitsWidth = width;
    _fitsHeight = height;
    Layout::MarkDirty(GetRect());
}

void SizeToContent::SetMaxSize(Vec2 size) {
    _maxSize = size;
    Layout::MarkDirty(GetRect());
}

// A group goes before a graphic, so a background with a row on it fits the row. With neither, the
// present size is kept, and the maximum limits all three cases.
float SizeToContent::ContentSize(Axis axis) const {
    const RectTransform::Parts& parts = GetRect().GetParts();
    float size = GetRect().Size()[axis];
    if (const LayoutGroup* group = IfEnabled(parts.layout)) {
        size = group->ContentSize(axis);
    } else if (parts.graphic) {
        size = parts.graphic->PreferredSize(axis);
    }
    return std::min(size, _maxSize[axis]);
}

void SizeToContent::OnEnable() {
    Layout::MarkDirty(GetRect());
}

// LayoutGroup

LayoutGroup::LayoutGroup() {
    GetRect().GetParts().layout = this;
}

void LayoutGroup::SetPadding(Padding padding) {
    _padding = padding;
    Layout::MarkDirty(GetRect());
}

void LayoutGroup::SetChildAlignment(Vec2 alignment) {
    _childAlignment = alignment;
    Layout::MarkDirty(GetRect());
}

RectTransform* LayoutGroup::Member(const Node& child) {
    RectTransform* rect = child.GetRect();
    // Only the child's own active flag counts, so a tree under an inactive parent can be laid out
    // too.
    if (rect == nullptr || !child.IsActiveSelf() || child.IsDoomed()) {
        return nullptr;
    }
    const LayoutElement* element = IfEnabled(rect->GetParts().layoutElement);
    return element != nullptr && element->IgnoresLayout() ? nullptr : rect;
}

void LayoutGroup::OnEnable() {
    Layout::MarkDirty(GetRect());
}

// With a width of 300, padding of 10 on both sides, a length of 200 and centre alignment, 80 is
// spare and the start is 10 + 40 = 50. Too long a run makes the spare room negative, and a centred
// one then sticks out equally on both sides. Vertical alignment is 1 at the top while the start
// counts down from there, hence the `1 - y`.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = GetRect().Size()[axis] - _padding.Total()[axis] - length;
    return axis == AxisX ? _padding.left + spare * _childAlignment.x
                         : _padding.top + spare * (1.0f - _childAlignment.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float length) {
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    // Anchors come before the size: `SetAnchors` keeps the size delta, so changing stretched
    // anchors afterwards would alter the length. The other axis is left alone.
    if (anchorMin[axis] != Align::TopLeft[axis] || anchorMax[axis] != Align::TopLeft[axis]) {
        anchorMin[axis] = anchorMax[axis] = Align::TopLeft[axis];
        child.SetAnchors(anchorMin, anchorMax);
    }
    child.SetSize(axis, length);

    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot, and y points up. Start 50, length 100 and a centred pivot
    // give x = 100, or y = -100.
    position[axis] = axis == AxisX ? start + length * child.Pivot().x : -start - length * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

// LinearLayout

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Layout::MarkDirty(GetRect());
}

void LinearLayout::SetStretchesChildren(bool stretches) {
    _stretchesChildren = stretches;
    Layout::MarkDirty(GetRect());
}

float LinearLayout::ContentSize(Axis axis) const {
    float size = 0.0f;
    float gap = 0.0f;
    ForEachMember(GetNode(), [&](RectTransform& child) {
        if (axis == _direction) {
            // The gap is 0 before the first child and the spacing from then on: three children of
            // 50 with a spacing of 10 need 170.
            size += std::exchange(gap, _spacing) + BaseLength(child, axis);
        } else if (_stretchesChildren || Shares(child, axis) > 0.0f) {
            // The size that such a child has came from this group and must not keep it from shrinking.
            size = std::max(size, WishedSize(child, axis).value_or(FittedSize(child, axis).value_or(0.0f)));
        } else {
            size = std::max(size, Layout::PreferredSize(child, axis));
        }
    });
    return size + GetPadding().Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

// In a row 500 wide with spacing 10 and no padding, take a child of 100 and two without a wish
// that have 1 and 3 shares. Needed are 120, spare are 380, and a share is 95, so the lengths are
// 100, 95 and 285.
void LinearLayout::ArrangeAlong() {
    float shares = 0.0f;
    ForEachMember(GetNode(), [&](const RectTransform& child) { shares += Shares(child, _direction); });
    const float needed = ContentSize(_direction);
    // Without shares the spare room is left to the alignment. When room is short nothing shrinks;
    // the children keep their base lengths and run over.
    const float spare = shares > 0.0f ? std::max(GetRect().Size()[_direction] - needed, 0.0f) : 0.0f;
    const float perShare = shares > 0.0f ? spare / shares : 0.0f;

    float start = AlignedStart(_direction, needed + spare - GetPadding().Total()[_direction]);
    ForEachMember(GetNode(), [&](RectTransform& child) {
        const float length = BaseLength(child, _direction) + Shares(child, _direction) * perShare;
        PlaceChild(child, _direction, start, length);
        start += length + _spacing;
    });
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = GetRect().Size()[axis] - GetPadding().Total()[axis];
    ForEachMember(GetNode(), [&](RectTransform& child) {
        // Filling wins over the child's own wish, which then counts only in `ContentSize`.
        const bool fills = _stretchesChildren || Shares(child, axis) > 0.0f;
        const float length = fills ? room : Layout::PreferredSize(child, axis);
        PlaceChild(child, axis, AlignedStart(axis, length), length);
    });
}

// GridLayout

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    Layout::MarkDirty(GetRect());
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Layout::MarkDirty(GetRect());
}

void GridLayout::SetColumnCount(int count) {
    _columnCount = count;
    Layout::MarkDirty(GetRect());
}

glm::ivec2 GridLayout::Shape() const {
    int cells = 0;
    ForEachMember(GetNode(), [&](const RectTransform&) { ++cells; });
    // One spacing is added because the last column has none after it: a room of 430 with cells of
    // 100 and spacing 10 gives 440 / 110 = 4 columns.
    const float room = GetRect().Width() - GetPadding().Total().x + _spacing.x;
    // The small addition keeps a rounding error from losing a column that fits exactly.
    const int fitting = Math::FloorToInt(room / (_cellSize.x + _spacing.x) + 1e-3f);
    const int columns = _columnCount > 0 ? _columnCount : std::max(fitting, 1);
    // Rounds up: 9 cells in 4 columns make 8 / 4 + 1 = 3 rows. The column count is at least 1
    // here, so the division holds.
    return {columns, cells > 0 ? (cells - 1) / columns + 1 : 0};
}

float GridLayout::ContentSize(Axis axis) const {
    const auto count = static_cast<float>(Shape()[axis]);
    // Without cells there are 0 rows, and the limit at 0 keeps the subtracted spacing from eating
    // into the padding.
    return std::max(count * (_cellSize[axis] + _spacing[axis]) - _spacing[axis], 0.0f) + GetPadding().Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const int columns = Shape().x;
    const float start = AlignedStart(axis, ContentSize(axis) - GetPadding().Total()[axis]);
    int cell = 0;
    ForEachMember(GetNode(), [&](RectTransform& child) {
        // With 4 columns, cell 5 lands in column 1 of row 1, both counted from 0.
        const auto place = static_cast<float>(axis == AxisX ? cell % columns : cell / columns);
        PlaceChild(child, axis, start + place * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++cell;
    });
}

}  // namespace Engine
