#pragma once

#include "data/statics/BuildingLevelData.h"

namespace Quillfen::Statics {

/// The chest store at each of its levels.
struct BuildingChestStoreData : BuildingLevelData {
    int LimitBonfireLevel = 0;
    int UnlockCount = 0;  ///< Chest slots.
};
BOOST_DESCRIBE_STRUCT(BuildingChestStoreData, (BuildingLevelData), (LimitBonfireLevel, UnlockCount))

}  // namespace Quillfen::Statics
