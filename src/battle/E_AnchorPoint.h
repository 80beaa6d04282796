#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// The point of a unit at which a bullet or an effect starts.
enum class E_AnchorPoint {
    NONE = 0,
    ROOT = 1,
    OVERHEAD = 2,
    GUNFIRE = 3,
    HIP = 4,
    CENTER = 5,
    TARGET_ROOT = 6,  ///< The feet of the unit's target.
};
BOOST_DESCRIBE_ENUM(E_AnchorPoint, NONE, ROOT, OVERHEAD, GUNFIRE, HIP, CENTER, TARGET_ROOT)

}  // namespace Zentoria::ArcadeWorld::Battle
