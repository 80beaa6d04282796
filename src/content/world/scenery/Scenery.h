#pragma once

#include "Zentoria.h"

namespace Zentoria::Content {

/// All that one sees of the land in `Layout`: ground, cliffs, sea, plants and light. It is the same every time, and
/// nothing in it takes part in the game.
void AddScenery(Node& parent);

}  // namespace Zentoria::Content
