#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

/// Contacts between colliders, and queries. A query sees every enabled collider, triggers included, where it is now.
namespace Physics {

/// At first only "Default" meets "Default".
void SetLayersMeet(int layer, int otherLayer, bool meet = true);
bool LayersMeet(int layer, int otherLayer);

/// The nearest hit. `direction` need not be a unit vector; a collider that holds the origin is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = Layers::All);

/// Replaces the contents of `found` by the colliders that touch the sphere, oldest first.
/// Keep the vector between calls and nothing is allocated.
void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found);

/// Finds the contacts, then sends the exits, the enters (in the order in which a fast trigger met them) and the stays
/// (from the step after the enter). The frame calls it.
void Step(float delta);

}  // namespace Physics
}  // namespace Engine
