#pragma once

#include "data/statics/BuildingWorkshopData.h"

namespace Quillfen::Statics {

/// The quarry at each of its levels.
struct BuildingStoneHouseData : BuildingWorkshopData {};
BOOST_DESCRIBE_STRUCT(BuildingStoneHouseData, (BuildingWorkshopData), ())

}  // namespace Quillfen::Statics
