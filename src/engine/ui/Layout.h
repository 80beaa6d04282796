#pragma once

#include <limits>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Runs layout groups and `SizeToContent`. Changes only queue the tree they touch; nothing is done for one at rest.
class Layout {
public:
    /// Lays out the rectangle and all below it now, active or not.
    static void RebuildNow(RectTransform& root);
    /// Lays out everything that is queued. The frame does so before it draws.
    static void Flush();
    /// Queues the layouts that depend on this rectangle's size or content.
    static void MarkDirty(RectTransform& rect);

    /// What a group gives the rectangle when there is no room to share: its `LayoutElement`'s wish, else the size of
    /// its content when it has `SizeToContent`, else the size it has.
    static float PreferredSize(RectTransform& rect, Axis axis);

private:
    static void Arrange(RectTransform& rect, Axis axis, bool isSizedByParent);
};

/// Tells the parent's layout group how to size this child.
class LayoutElement final : public Widget {
public:
    LayoutElement();

    /// Negative (the default) has no wish.
    float PreferredWidth() const { return _preferred.x; }
    float PreferredHeight() const { return _preferred.y; }
    Vec2 Preferred() const { return _preferred; }
    void SetPreferredWidth(float width) { SetPreferred({width, _preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferred({_preferred.x, height}); }
    void SetPreferred(Vec2 size);

    /// Along a row or column, its share of the room that is left over; across it, anything above 0 fills the group.
    Vec2 Flexible() const { return _flexible; }
    void SetFlexible(Vec2 shares);

    /// An ignored child is placed by its anchors.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _preferred{-1.0f, -1.0f};
    Vec2 _flexible;
    bool _ignoresLayout = false;
};

/// Sizes its rectangle to what the node's layout group, or else its graphic, needs.
class SizeToContent final : public Widget {
public:
    explicit SizeToContent(bool width = true, bool height = true);

    bool Fits(Axis axis) const { return axis == AxisX ? _fitsWidth : _fitsHeight; }
    void SetFits(bool width, bool height);
    /// It grows no further than this; a wrapping text then takes more lines.
    void SetMaxSize(Vec2 size);

    float ContentSize(Axis axis) const;

private:
    void OnEnable() override;

    bool _fitsWidth;
    bool _fitsHeight;
    Vec2 _maxSize{std::numeric_limits<float>::max()};
};

/// Places the children of its node, skipping those that are inactive, doomed or ignored.
class LayoutGroup : public Widget {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    /// Where the children gather when there is room to spare: one of `Align`.
    Vec2 ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Vec2 alignment);

    /// The room that the children need, padding included.
    virtual float ContentSize(Axis axis) const = 0;
    /// Sets the children's positions and sizes along one axis. Widths come before heights.
    virtual void Arrange(Axis axis) = 0;

    /// The child's rectangle if a group places it, otherwise null.
    static RectTransform* Member(const Node& child);

protected:
    LayoutGroup();

    void OnEnable() override;

    /// Where a run of this length starts when it is aligned within the padding, from the left or the top edge.
    float AlignedStart(Axis axis, float length) const;
    /// `start` is measured from the left or the top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float start, float length);

private:
    Padding _padding;
    Vec2 _childAlignment = Align::Center;
};

/// Children one after the other, each at its `Layout::PreferredSize`.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    /// Makes every child as tall as a row, or as wide as a column.
    void SetStretchesChildren(bool stretches);

    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0.0f;
    bool _stretchesChildren = false;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(AxisX) {}
};

/// From the top down.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(AxisY) {}
};

/// Cells of one size, filled row by row from the upper left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    /// 0 (the default) takes as many as fit the width.
    void SetColumnCount(int count);

    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    glm::ivec2 Shape() const;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing;
    int _columnCount = 0;
};

}  // namespace Engine
