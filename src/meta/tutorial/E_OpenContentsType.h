#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Tutorial {

/// The features that the story opens one by one. Saves hold the numbers.
enum class E_OpenContentsType {
    None = 0,
    OpenAbility = 1,
    OpenCargo = 2,
    OpenWeaponInventory = 3,
    OpenGacha = 4,
    OpenCostume = 5,
    OpenWorldMap = 6,
    OpenNpcSoldier = 7,
    OpenGachaSmithy = 8,
    OpenWeaponRecycle = 9,
    OpenWeaponLevelUp = 10,
};
BOOST_DESCRIBE_ENUM(E_OpenContentsType, None, OpenAbility, OpenCargo, OpenWeaponInventory, OpenGacha, OpenCostume,
                    OpenWorldMap, OpenNpcSoldier, OpenGachaSmithy, OpenWeaponRecycle, OpenWeaponLevelUp)

}  // namespace Zentoria::Tutorial
