#pragma once

#include "data/statics/BuildingWorkshopData.h"

namespace Quillfen::Statics {

/// The lumber mill at each of its levels.
struct BuildingLumberMillData : BuildingWorkshopData {};
BOOST_DESCRIBE_STRUCT(BuildingLumberMillData, (BuildingWorkshopData), ())

}  // namespace Quillfen::Statics
