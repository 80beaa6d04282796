#pragma once

#include "content/kit/Model.h"

/// What the buildings look like. A model faces +z, fills about 4 by 3 and has its door at x = 1.2; `tier` is 1 to 3.
/// The template made from it brings it to life by the names of its joints:
///
/// | joint                | does                                       |
/// |----------------------|--------------------------------------------|
/// | "Saw", "Wheel"       | turns about z, fast or slowly              |
/// | "Swirl"              | turns about z, at a pace between the two   |
/// | "Sign"               | bobs and turns about y                     |
/// | "Swing"              | swings about z                             |
/// | "Hammer"             | rises and strikes                          |
/// | "Flag", "Flag2"      | waves                                      |
/// | "Fire..."            | burns, as large as the joint's scale       |
/// | "Smoke...", "Magic"  | smokes, or sparkles                        |
/// | "Solid"              | blocks the way within the joint's scale    |
namespace Zentoria::Content {

inline constexpr std::string_view HomeChestModel = "Models/Buildings/HomeChest";

/// The templates below "Building/", and their bare models below "Models/Buildings/".
void RegisterBuildingModels();

kit::Model BonfireModel(int tier);
kit::Model ChestHouseModel(int tier);
kit::Model SmithyModel(int tier);
kit::Model LumbermillModel(int tier);
kit::Model QuarryModel(int tier);
kit::Model PortalModel();
kit::Model CostumeShopModel();
/// With the joint "Lid".
kit::Model HomeChest();

// These rise along +z from their foot at the origin. `reach` is the distance and the height of the top point;
// `completion`, 0..1, is how much of them stands.
kit::Model LadderModel(Vec2 reach, float completion);
kit::Model StairModel(Vec2 reach, float completion);

}  // namespace Zentoria::Content
