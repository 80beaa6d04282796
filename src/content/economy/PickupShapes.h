#pragma once

#include "content/kit/Shape.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Zentoria::Content {

/// Hundreds may lie about, so the field gets fewer triangles than an icon.
enum class Fineness { Field, Icon };

/// One piece, about half a unit across and centred on the origin.
kit::Shape PickupShape(E_StackableItemType kind, Fineness fineness);
/// Many of them, for the icon of a large amount.
kit::Shape HeapShape(E_StackableItemType kind);

}  // namespace Zentoria::Content
