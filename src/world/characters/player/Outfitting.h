#pragma once

#include <string_view>

#include "Zentoria.h"

namespace Quillfen::Statics {
struct WeaponData;
}  // namespace Quillfen::Statics
namespace Zentoria::ArcadeWorld::Battle {
class Weapon;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterSkin;
}

/// Dresses and arms the hunter and his preview. `caller` heads the error line for a missing template.
namespace Zentoria::ArcadeWorld::ForCharacter::Outfitting {

/// Models that nobody has initialised. The second is null for a one-handed weapon; both when the first is missing.
struct HeldWeapon {
    Weapon* main = nullptr;
    Weapon* altHand = nullptr;
};

HeldWeapon PutInHands(const WeaponData& weapon, const CharacterSkin& skin, std::string_view caller);

/// A new skin under `wearer`; null, with an error line, for a missing row or template.
CharacterSkin* CreateSkin(int costumeID, Node& wearer, std::string_view caller);

}  // namespace Zentoria::ArcadeWorld::ForCharacter::Outfitting
