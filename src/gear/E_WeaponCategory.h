#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ForWeapon {

/// The weapon families. Those after `Wand` have a pose but no basic attack and no icon.
enum class E_WeaponCategory {
    None = 0,
    Dagger = 1,
    Sword = 2,
    MorningStar = 3,
    CrossBow = 4,
    Gun = 5,
    Wand = 6,
    Blunt = 7,
    Bow = 8,
    AssultRifle = 9,
    GatlingGun = 10,
};
BOOST_DESCRIBE_ENUM(E_WeaponCategory, None, Dagger, Sword, MorningStar, CrossBow, Gun, Wand, Blunt, Bow, AssultRifle,
                    GatlingGun)

}  // namespace Zentoria::ForWeapon
