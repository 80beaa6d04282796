#pragma once

#include <span>

#include "content/world/scenery/Island.h"

namespace Zentoria::Content::scenery {

/// Its turf, trails, bank and cliffs.
void AddGround(Node& parent, const Island& island);
/// Out to the horizon, with surf on all their shores.
void AddSea(Node& parent, std::span<const Island> islands);

}  // namespace Zentoria::Content::scenery
