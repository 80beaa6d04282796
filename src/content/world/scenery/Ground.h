#pragma once

#include <memory>
#include <vector>

#include "content/world/scenery/Island.h"

namespace Zentoria::Content::scenery {

/// The tiles keep them, to make their meshes from when they come into sight.
using SharedIslands = std::shared_ptr<const std::vector<Island>>;

/// Their turf, trails, banks, ponds and cliffs.
void AddGround(Node& parent, const SharedIslands& islands);
/// Out to the horizon, with surf on all their shores.
void AddSea(Node& parent, const SharedIslands& islands);

}  // namespace Zentoria::Content::scenery
