/*
 * Builds the bare rectangles, layout groups, scrolling lists and canvases that other pieces are
 * placed in. Nearly everything starts as an `Area` that then gets a layout or a size. The
 * scrolling kinds share `Scroller`, which makes the view and an empty content area, and the caller
 * adds a column or a grid to that area.
 */
#include "content/kit/ui/Layouts.h"

#include "engine/ui/ClipRect.h"
#include "foundation/ui/SafeAreaFitter.h"

namespace Zentoria::Content::kit {

namespace {

constexpr float WorldUnitsPerCanvasUnit = 0.01f;
constexpr Vec2 DefaultListSize{560.0f, 420.0f};

Element<> Hugging(Element<> group) {
    // Hugging comes first, so that filling a parent column can override the hugged width.
    placing::FillColumn(group.HugWidth().HugHeight().GetRect());
    return group;
}

Element<> AsGrid(Element<> area, int columns, Vec2 cell, float spacing) {
    auto& grid = area.Add<GridLayout>();
    grid.SetColumnCount(columns);
    grid.SetCellSize(cell);
    grid.SetSpacing(Vec2(spacing));
    return area.Aligned(Align::Top);
}

/// The content has no layout yet.
Element<ScrollView> Scroller(Node& parent, Axis direction) {
    const auto view = Make<ScrollView>(parent, "List").Size(DefaultListSize.x, DefaultListSize.y).Blocking();
    placing::FillColumn(view.GetRect());
    view.Add<ClipRect>();
    view->SetDirections(direction == AxisX, direction == AxisY);

    const auto items = Area(view, "Items");
    if (direction == AxisY) {
        // The content is tied to the view across and grows with its entries along the scrolling
        // axis.
        items.At(Align::Top).FillWidth().HugHeight();
    } else {
        items.At(Align::Left).FillHeight().HugWidth();
    }
    // `Items` dereferences this content, so it must be set before the view is handed out.
    view->SetContent(&*items);
    return view;
}

}  // namespace

Element<> Area(Node& parent, std::string_view name) {
    return Make(parent, name);
}

Element<> Layer(Node& parent, std::string_view name) {
    return Area(parent, name).Fill();
}

Element<> SafeArea(Node& parent) {
    const auto area = Layer(parent, "SafeArea");
    area.Add<SafeAreaFitter>();
    return area;
}

Element<> Row(Node& parent, float spacing) {
    return Hugging(Area(parent, "Row").AsRow(spacing));
}

Element<> Column(Node& parent, float spacing) {
    return Hugging(Area(parent, "Column").AsColumn(spacing));
}

Element<> Grid(Node& parent, int columns, Vec2 cell, float spacing) {
    return Hugging(AsGrid(Area(parent, "Grid"), columns, cell, spacing));
}

Element<> Spacer(Node& parent) {
    // Starts at zero length and grows along the parent's axis. Any parent without a `RowLayout` is
    // treated as a column.
    const auto spacer = Gap(parent, 0.0f);
    return parent.Get<RowLayout>() != nullptr ? spacer.Wide() : spacer.Tall();
}

Element<> Gap(Node& parent, float length) {
    const bool isInRow = parent.Get<RowLayout>() != nullptr;
    return Area(parent, "Gap").Size(isInRow ? length : 0.0f, isInRow ? 0.0f : length);
}

Element<ScrollView> ScrollList(Node& parent, float spacing) {
    const auto list = Scroller(parent, AxisY);
    // `Pad` throws without a layout group, so `AsColumn` has to come before it.
    Items(list).AsColumn(spacing).Pad(gap::Normal);
    return list;
}

Element<ScrollView> ScrollGrid(Node& parent, int columns, Vec2 cell, float spacing) {
    const auto list = Scroller(parent, AxisY);
    AsGrid(Items(list), columns, cell, spacing).Pad(gap::Normal);
    return list;
}

Element<Canvas> ScreenCanvas(Node& node, int sortingOrder) {
    auto& canvas = node.Add<Canvas>();
    node.Add<CanvasScaler>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetOverridesSorting(true);
    // Only a canvas nested under another is stretched; one that is its own root keeps its
    // rectangle.
    if (&canvas.Root() != &canvas) {
        canvas.GetRect().Stretch();
    }
    return Element<Canvas>(canvas);
}

Element<Canvas> WorldCanvas(Node& parent, Vec3 localPosition) {
    Node& node = parent.AddChild("Canvas", localPosition);
    node.SetLocalScale(WorldUnitsPerCanvasUnit);
    return Element<Canvas>(node.Add<Canvas>(Canvas::Space::World));
}

}  // namespace Zentoria::Content::kit
