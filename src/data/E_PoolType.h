#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Common {

/// Whose pool an effect lives in. Coming home empties the enemies'.
enum class E_PoolType {
    NONE = 0,
    Player = 1,
    Enemy = 100,
};
BOOST_DESCRIBE_ENUM(E_PoolType, NONE, Player, Enemy)

}  // namespace Zentoria::Common
