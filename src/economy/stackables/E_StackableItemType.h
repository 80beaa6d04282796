#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Stackable {

/// Everything that can be picked up, carried and spent. Saves and tables hold the numbers, and the names are the
/// resource names of the pickups.
enum class E_StackableItemType {
    Unknown = -1,
    Stackable_Gold = 0,
    Stackable_Gem = 1,
    Stackable_Exp = 2,
    Stackable_Wood = 10,
    Stackable_Rock = 20,
    Stackable_SoulStone = 201,
    Stackable_SoulStone2 = 202,
    Stackable_SoulStone3 = 203,
    Stackable_SoulStone4 = 204,
    Stackable_SoulStone5 = 205,
    Stackable_WeaponScroll_Common = 301,
    Stackable_WeaponScroll_Superior = 302,
    Stackable_WeaponScroll_Magic = 303,
    Stackable_WeaponScroll_Rare = 304,
    Stackable_WeaponScroll_Unique = 305,
    Stackable_WeaponScroll_Legendary = 306,
    Stackable_WeaponScroll_Ancient = 307,
    Stackable_WeaponScroll_Epic = 308,
    Stackable_Gold_T2 = 1001,  ///< A larger piece that counts as gold.
    Stackable_Gold_T3 = 1002,  ///< The largest piece that counts as gold.
};
BOOST_DESCRIBE_ENUM(E_StackableItemType, Unknown, Stackable_Gold, Stackable_Gem, Stackable_Exp, Stackable_Wood,
                    Stackable_Rock, Stackable_SoulStone, Stackable_SoulStone2, Stackable_SoulStone3,
                    Stackable_SoulStone4, Stackable_SoulStone5, Stackable_WeaponScroll_Common,
                    Stackable_WeaponScroll_Superior, Stackable_WeaponScroll_Magic, Stackable_WeaponScroll_Rare,
                    Stackable_WeaponScroll_Unique, Stackable_WeaponScroll_Legendary, Stackable_WeaponScroll_Ancient,
                    Stackable_WeaponScroll_Epic, Stackable_Gold_T2, Stackable_Gold_T3)

}  // namespace Zentoria::ArcadeWorld::Stackable
