#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// Whether a flying weapon dashes at its target or shoots from its place beside the hunter.
enum class E_WeaponMoveType {
    Unknown = 0,
    MoveAndAttack = 1,
    Stay = 2,
};
BOOST_DESCRIBE_ENUM(E_WeaponMoveType, Unknown, MoveAndAttack, Stay)

}  // namespace Zentoria::ArcadeWorld::Battle
