#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Common {

/// How fine a weapon, scroll or costume is, from plainest to best. Saves hold the numbers.
enum class E_Rarity {
    NONE = 0,
    Common = 1,
    Superior = 2,
    Magic = 3,
    Rare = 4,
    Unique = 5,
    Legendary = 6,
    Ancient = 7,
    Epic = 8,
};
BOOST_DESCRIBE_ENUM(E_Rarity, NONE, Common, Superior, Magic, Rare, Unique, Legendary, Ancient, Epic)

}  // namespace Zentoria::Common
