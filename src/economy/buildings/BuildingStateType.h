#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ForBuilding {

/// The life of a building. Saves hold the numbers.
enum class BuildingStateType { NotVisible = 0, Purchasable = 1, Installed = 2 };
BOOST_DESCRIBE_ENUM(BuildingStateType, NotVisible, Purchasable, Installed)

}  // namespace Zentoria::ForBuilding
