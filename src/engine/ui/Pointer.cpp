/*
 * Climbs from a node through its parents to the nearest one with an active, enabled component that
 * implements a wanted handler interface.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/Node.h"

namespace Engine {

namespace {

template <class... Handlers>
Node* FindReceiver(Node& target) {
    for (Node* node = &target; node != nullptr; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // One of the listed interfaces is enough for a match.
            if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) {
                return node;
            }
        }
    }
    return nullptr;
}

}  // namespace

Node* FindPressReceiver(Node& target) {
    return FindReceiver<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(target);
}

Node* FindDragReceiver(Node& target) {
    return FindReceiver<IDragHandler>(target);
}

}  // namespace Engine
