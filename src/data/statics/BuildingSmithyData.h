#pragma once

#include "data/statics/BuildingLevelData.h"

namespace Quillfen::Statics {

/// The smithy at each of its levels.
struct BuildingSmithyData : BuildingLevelData {
    int GachaRateGroup = 0;
    int RequireExp_Acc = 0;  ///< Draws since the start of the game.
};
BOOST_DESCRIBE_STRUCT(BuildingSmithyData, (BuildingLevelData), (GachaRateGroup, RequireExp_Acc))

}  // namespace Quillfen::Statics
