#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::ForCharacter {

/// An enemy's rank, or that it flies.
enum class E_EnemyType {
    Normal = 0,
    Elite = 1,
    Boss = 2,
    Unique = 3,
    Fly = 4,
};
BOOST_DESCRIBE_ENUM(E_EnemyType, Normal, Elite, Boss, Unique, Fly)

}  // namespace Zentoria::ArcadeWorld::ForCharacter
