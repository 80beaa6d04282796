/*
 * Reads the bonfire's level through the world and builds the rich text that marks a level's gains.
 */
#include "economy/buildings/BuildingLevels.h"

#include "data/statics/BuildingData.h"
#include "foundation/math/ColorExtensions.h"
#include "runtime/SO_ConfigData.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForBuilding::BuildingLevels {

int OfBonfire() {
    return WorldManager::Instance().GetBuildingLevel(BuildingData::Bonfire);
}

std::string Improved(std::string_view text) {
    const Color green = SO_ConfigData::Instance().Color_GreenBuildingUpgrade;
    return fmt::format("<color=#{}>{}</color>", ColorExtensions::ToHexRGB(green), text);
}

std::string Step(std::int64_t current, std::int64_t next) {
    // Only the second number is wrapped in the colour tag: Step(3, 4) gives "3 > " in the label's
    // own colour, then a green 4.
    return fmt::format("{} > {}", current, Improved(std::to_string(next)));
}

}  // namespace Zentoria::ForBuilding::BuildingLevels
