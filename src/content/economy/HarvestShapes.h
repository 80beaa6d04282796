#pragma once

#include "content/kit/Shape.h"

// What is left of a harvestable object with so many hit points, in the look of a stage from 1 to 6.
namespace Zentoria::Content {

inline constexpr int StageLooks = 6;

/// From 4, whole, to 0, a stump.
kit::Shape TreeShape(int stage, int hp);
/// From 4, whole, to 0, gravel.
kit::Shape RockShape(int stage, int hp);
/// From 2, whole, to 0, stubble.
kit::Shape GrassShape(int stage, int hp);

// What falls beside the stump, the gravel or the stubble when the last hit point is taken.
kit::Shape FelledTreeShape(int stage);
kit::Shape BrokenRockShape(int stage);
kit::Shape MownGrassShape(int stage);

}  // namespace Zentoria::Content
