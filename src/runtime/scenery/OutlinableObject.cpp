/*
 * Turns trigger contacts into switching an outline component, whose tint reaches every mesh in its
 * subtree.
 */
#include "runtime/scenery/OutlinableObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Zentoria::Common {

void Outlinable::Tint(const Node& node, Color tint) {
    if (auto* renderer = node.Get<MeshRenderer>()) {
        renderer->SetEmission(tint);
    }
    // Children are visited even when this node has no mesh renderer of its own.
    for (const Node* child : node.Children()) {
        Tint(*child, tint);
    }
}

void OutlinableObject::OnTouch(const Collider& other, bool touching) {
    if (IsEnabled() && other.GetNode().Get<OutlinableController>() != nullptr) {
        _outlinable->SetEnabled(touching);
    }
}

}  // namespace Zentoria::Common
