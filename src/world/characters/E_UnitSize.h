#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::ForCharacter {

/// A unit's bulk, which sizes its shadow.
enum class E_UnitSize {
    Unknown = -1,
    Small = 0,
    Medium = 1,
    Large = 2,
};
BOOST_DESCRIBE_ENUM(E_UnitSize, Unknown, Small, Medium, Large)

}  // namespace Zentoria::ArcadeWorld::ForCharacter
