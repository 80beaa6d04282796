#pragma once

#include "economy/interaction/HarvestableObject.h"

namespace Zentoria::Content {

/// They yield wood, stone and a little gold.
enum class Crop { Tree, Rock, Grass };

/// One of them, in the look and with the yield of a stage from 1 to 6. Keep them 2.2 apart, so that the hunter fits
/// between. Those that workers harvest need a `_refillDuration` of 10.
HarvestableObject& AddHarvestable(Node& parent, Crop crop, int stage, Vec3 at);
/// That many around a level spot; seven trees or rocks need a radius of 3.5.
Node& AddHarvestPatch(Node& parent, std::string_view name, Crop crop, int stage, Vec3 center, int count);

/// Their models: "Models/Harvest/<crop><stage>_<hit points>".
void RegisterHarvestables();

}  // namespace Zentoria::Content
