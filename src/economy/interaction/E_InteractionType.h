#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// The work that is done inside an interaction place.
enum class E_InteractionType {
    None = -1,
    HandCrafting = 0,
    Negotiating = 1,
    AxeChopping = 11,
    PickPicking = 12,
    Mowing = 13,
};

}  // namespace Zentoria::ArcadeWorld::Interaction
