#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "data/E_Rarity.h"

namespace Zentoria::ForWeapon {

/// The registry of the player's weapons.
class WeaponManager {
public:
    /// The damage per second of such a weapon, never below 1. The level is held within the DPS table.
    static std::int64_t CalculateDPS(int level, E_Rarity rarity, float addRate, std::int64_t fixedDPSAdd);
};

}  // namespace Zentoria::ForWeapon
