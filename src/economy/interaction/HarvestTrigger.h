#pragma once

#include "economy/interaction/E_InteractionType.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// The edge of a tool. It deals one blow to each harvestable object of its own kind of work that the trigger on its
/// node enters.
class HarvestTrigger final : public BehaviourBase {
public:
    // Set by the template.
    E_InteractionType _InteractionType = E_InteractionType::None;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
