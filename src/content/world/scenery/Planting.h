#pragma once

#include <span>

#include "content/world/scenery/Island.h"

namespace Zentoria::Content::scenery {

/// Strews each island with the props of its stage. Only what can be walked through stands on walkable ground.
void AddProps(Node& parent, std::span<const Island> islands);

}  // namespace Zentoria::Content::scenery
