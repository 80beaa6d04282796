#pragma once

#include <initializer_list>

#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/HomePlace.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/interaction/PurchasePlace.h"
#include "economy/interaction/ShortCutLineObject.h"
#include "economy/interaction/ShortCutObject.h"
#include "economy/stackables/StackPlace.h"

// Makers of what the hunter walks into. Each adds a child; positions are in the parent's space.
namespace Zentoria::Content {

inline constexpr float PurchasePadSide = 2.6f;

/// It is its own host.
InteractionPlace& AddInteractionArea(Node& parent, Vec3 at, float radius,
                                     E_InteractionType work = E_InteractionType::None);
BuildingPlace& AddBuildingRange(Node& parent, std::string_view name, Vec3 at, float radius);
/// A ring on the ground around the parent, of radius 1 until its `Range` is set.
HomePlace& AddHomeCircle(Node& parent, Node& homeChest);
/// A marked square with room for three prices, which read from the camera's side while it is unrotated.
PurchasePlace& AddPurchasePad(Node& parent, Vec3 at);

/// A block of that kind on each point, about 0.8 square. A layer holds 2 logs or 4 of anything else and is 0.35 high.
/// It goes on counting when it is full.
StackPlace_Base& AddPile(Node& parent, E_StackableItemType kind, std::initializer_list<Vec3> points, int perPoint = 20);

// One-way shortcuts. Each end must lie on the navigation mesh, and at least 1.5 from the start of any other shortcut.

ShortCutObject& AddJump(Node& parent, Vec3 from, Vec3 to);
/// Up a ladder: first up, then over the edge.
ShortCutObject& AddClimb(Node& parent, Vec3 foot, Vec3 top);
/// A ledge that is jumped anywhere between its two ends; `leap` leads from there to the landing.
ShortCutLineObject& AddLedgeJump(Node& parent, Vec3 edgeA, Vec3 edgeB, Vec3 leap);

}  // namespace Zentoria::Content
