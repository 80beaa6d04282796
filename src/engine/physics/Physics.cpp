/*
 * Hands every call straight to the one `ContactWorld`, so that code which uses physics includes
 * neither its proxies nor its broad phase. The layer matrix, the queries and the steps therefore
 * all work on the same shared state.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactWorld.h"

namespace Engine::Physics {

void SetLayersMeet(int layer, int otherLayer, bool meet) {
    ContactWorld::Get().SetLayersMeet(layer, otherLayer, meet);
}

bool LayersMeet(int layer, int otherLayer) {
    return ContactWorld::Get().LayersMeet(layer, otherLayer);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    return ContactWorld::Get().Raycast(origin, direction, maxDistance, mask);
}

void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found) {
    ContactWorld::Get().OverlapSphere(center, radius, mask, found);
}

void Step(float delta) {
    ContactWorld::Get().Step(delta);
}

}  // namespace Engine::Physics
