#pragma once

#include "content/kit/ui/Element.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Zentoria::Content::kit {

/// A bare rectangle that draws nothing and catches nothing: a holder, or with `Size(0)` a marker.
Element<> Area(Node& parent, std::string_view name = "Area");
/// A bare rectangle that covers its parent.
Element<> Layer(Node& parent, std::string_view name = "Layer");
/// Covers the part of a screen-sized parent that notches leave free.
Element<> SafeArea(Node& parent);

/// Both hug their children, but fill the width of a column that has one of its own.
Element<> Row(Node& parent, float spacing = gap::Normal);
Element<> Column(Node& parent, float spacing = gap::Normal);
Element<> Grid(Node& parent, int columns, Vec2 cell = Vec2(side::Card), float spacing = gap::Normal);

/// Takes what is left of a row or column, pushing its neighbours apart.
Element<> Spacer(Node& parent);
/// A fixed distance in a row or column.
Element<> Gap(Node& parent, float length = gap::Normal);

/// Scrolling areas, which need a size (`Height`, `Tall`, `Fill`). Their entries go under `Items`.
Element<ScrollView> ScrollList(Node& parent, float spacing = gap::Normal);
/// With 0 columns it takes as many as fit.
Element<ScrollView> ScrollGrid(Node& parent, int columns, Vec2 cell = Vec2(side::Card), float spacing = gap::Normal);
inline Element<> Items(Element<ScrollView> list) {
    return Element<>(*list->Content());
}

/// Makes the node a canvas that covers the screen.
Element<Canvas> ScreenCanvas(Node& node, int sortingOrder = 0);
/// A new canvas that stands in the world, a hundred of its units to one of the world's.
Element<Canvas> WorldCanvas(Node& parent, Vec3 localPosition = {});

}  // namespace Zentoria::Content::kit
