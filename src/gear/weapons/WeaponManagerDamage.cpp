/*
 * Works out a weapon's damage per second from its level row, its rarity row and its own two
 * bonuses.
 */
#include "gear/weapons/WeaponManager.h"

#include <algorithm>

#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/WeaponLevelDPSData.h"
#include "engine/core/Saturating.h"

namespace Zentoria::ForWeapon {

std::int64_t WeaponManager::CalculateDPS(int level, E_Rarity rarity, float addRate, std::int64_t fixedDPSAdd) {
    constexpr std::int64_t least = 1;

    // A level outside the table uses the nearest row, so 0 counts as 1.
    const WeaponLevelDPSData* ofLevel = WeaponLevelDPSData::Get(Math::Clamp(level, 1, WeaponLevelDPSData::MaxLevel()));
    const BalancingData_Rarity* ofRarity = BalancingData_Rarity::Get(rarity);
    if (ofLevel == nullptr || ofRarity == nullptr) {
        return least;
    }

    const float plain =
        ofRarity->WeaponDPSMult * static_cast<float>(ofLevel->DPS) + static_cast<float>(ofRarity->WeaponDPSAdd);
    // With a multiplier of 2, level DPS of 100, rarity add of 10, addRate 0.5 and fixed add of 5:
    // 210, then 315, then 320. The fixed part is not scaled.
    return std::max(least, Saturating::Add(fixedDPSAdd, Math::RoundToInt<std::int64_t>((1.0f + addRate) * plain)));
}

}  // namespace Zentoria::ForWeapon
