#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// Whom a bullet can hit, seen from the unit that fired it.
enum class E_TargetCamp {
    None = 0,
    Ally = 1,
    Opposite = 2,
};
BOOST_DESCRIBE_ENUM(E_TargetCamp, None, Ally, Opposite)

}  // namespace Zentoria::ArcadeWorld::Battle
