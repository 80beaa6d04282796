#pragma once

#include "economy/interaction/E_InteractionType.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// Whoever works in interaction places.
class IInteractableCharacter {
public:
    virtual ~IInteractableCharacter() = default;

    /// The body that places react to.
    virtual Engine::Collider* Collider() const = 0;
    /// The host is what is worked on, and names the place again on leaving. It may be null.
    virtual void EnterInteractionPlace(E_InteractionType interactionType, Node* interactionHostTF,
                                       bool isSetLookingTarget) = 0;
    virtual void ExitInteractionPlace(E_InteractionType interactionType, Node* interactionHostTF) = 0;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
