#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// What an enemy does when it is attacked.
enum class E_BattleAttitude {
    NONE = 0,
    FightAgainst = 1,
    Flee = 2,
    Ignore = 3,
};
BOOST_DESCRIBE_ENUM(E_BattleAttitude, NONE, FightAgainst, Flee, Ignore)

}  // namespace Zentoria::ArcadeWorld::Battle
