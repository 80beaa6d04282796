#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// Whom a bullet picks as its target; `Unknown` for a bullet that is not aimed.
enum class E_AimingTargetType {
    Unknown = -1,
    Oppo_Nearest = 0,
    Oppo_Farest = 1,
    Enemy_Nearest = 2,
    Enemy_Farest = 3,
    Player = 4,
};
BOOST_DESCRIBE_ENUM(E_AimingTargetType, Unknown, Oppo_Nearest, Oppo_Farest, Enemy_Nearest, Enemy_Farest, Player)

}  // namespace Zentoria::ArcadeWorld::Battle
