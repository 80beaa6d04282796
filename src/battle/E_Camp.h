#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// The side that a unit fights for; `Ally` is the hunter's.
enum class E_Camp {
    None = 0,
    Ally = 1,
    Enemy = 2,
};
BOOST_DESCRIBE_ENUM(E_Camp, None, Ally, Enemy)

}  // namespace Zentoria::ArcadeWorld::Battle
