#pragma once

#include "content/kit/ui/Piece.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Zentoria::Content::kit {

/// A bare rectangle that draws nothing and catches nothing: a holder, or with `Size(0)` a marker.
Piece<> Area(Node& parent, std::string_view name = "Area");
/// A bare rectangle that covers its parent.
Piece<> Layer(Node& parent, std::string_view name = "Layer");
/// Covers the part of a screen-sized parent that notches leave free.
Piece<> SafeArea(Node& parent);

/// Both hug their children, but fill the width of a column that has one of its own.
Piece<> Row(Node& parent, float spacing = gap::Normal);
Piece<> Column(Node& parent, float spacing = gap::Normal);
Piece<> Grid(Node& parent, int columns, Vec2 cell = Vec2(side::Card), float spacing = gap::Normal);

/// Takes what is left of a row or column, pushing its neighbours apart.
Piece<> Spacer(Node& parent);
/// A fixed distance in a row or column.
Piece<> Gap(Node& parent, float length = gap::Normal);

/// Scrolling areas, which need a size (`Height`, `Tall`, `Fill`). Their entries go under `Items`.
Piece<ScrollView> ScrollList(Node& parent, float spacing = gap::Normal);
/// With 0 columns it takes as many as fit.
Piece<ScrollView> ScrollGrid(Node& parent, int columns, Vec2 cell = Vec2(side::Card), float spacing = gap::Normal);
inline Piece<> Items(Piece<ScrollView> list) {
    return Piece<>(*list->Content());
}

/// Makes the node a canvas that covers the screen.
Piece<Canvas> ScreenCanvas(Node& node, int sortingOrder = 0);
/// A new canvas that stands in the world, a hundred of its units to one of the world's.
Piece<Canvas> WorldCanvas(Node& parent, Vec3 localPosition = {});

}  // namespace Zentoria::Content::kit
