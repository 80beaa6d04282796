#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Common {

/// What a reward is, which also says what its parameter means.
enum class E_ItemType {
    NONE = 0,
    StackableItem = 1,  ///< The parameter is an `E_StackableItemType`.
    Weapon = 2,         ///< The parameter is a weapon id.
    Exp = 3,
    Weapon_Rarity = 4,  ///< A random weapon; the parameter is a gacha group.
    PowerStone = 5,
};
BOOST_DESCRIBE_ENUM(E_ItemType, NONE, StackableItem, Weapon, Exp, Weapon_Rarity, PowerStone)

}  // namespace Zentoria::Common
