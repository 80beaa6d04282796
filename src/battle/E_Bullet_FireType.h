#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// How a bullet travels.
enum class E_Bullet_FireType {
    Unknown = -1,
    JustStay = 0,  ///< A hit box.
    Straight = 1,
    Bowshot = 2,            ///< An arc at the row's speed.
    Bowshot_FixedTime = 3,  ///< An arc that takes the row's life time.
};
BOOST_DESCRIBE_ENUM(E_Bullet_FireType, Unknown, JustStay, Straight, Bowshot, Bowshot_FixedTime)

}  // namespace Zentoria::ArcadeWorld::Battle
