#pragma once

#include "data/statics/BuildingLevelData.h"

namespace Quillfen::Statics {

/// What the level tables of the buildings with workers share.
struct BuildingWorkshopData : BuildingLevelData {
    int LimitBonfireLevel = 0;
    std::int64_t BuildingCargo = 0;  ///< What its store holds.
    int FillMaxTime = 0;             ///< Seconds in which the store fills while the player is away.
    int WorkerCount = 0;
    std::int64_t WorkerCargo = 0;  ///< What one worker carries.
    std::string NaturePrefabName;  ///< Its trees or rocks, below "Building/".
};
BOOST_DESCRIBE_STRUCT(BuildingWorkshopData, (BuildingLevelData),
                      (LimitBonfireLevel, BuildingCargo, FillMaxTime, WorkerCount, WorkerCargo, NaturePrefabName))

}  // namespace Quillfen::Statics
