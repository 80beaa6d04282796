/*
 * Holds the state of one weapon and derives its damage on request. No DPS is stored, so a change
 * of level, addRate or fixed add shows in the next call without any refresh.
 */
#include "gear/weapons/WeaponStatus.h"

#include <algorithm>

#include "data/statics/BalancingData_Rarity.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

WeaponStatus::WeaponStatus(int uniqueId, int weaponId, int level, E_Rarity rarity, float addRate,
                           std::int64_t fixedDPSAdd, bool isLock, bool isNew, BonusOptionList bonusOptions)
    : _uniqueId(uniqueId),
      _weaponId(weaponId),
      _originLevel(level),
      _rarity(rarity),
      _addRate(addRate),
      _fixedDPSAdd(fixedDPSAdd),
      _isLock(isLock),
      _isNew(isNew),
      _bonusOptions(std::make_shared<BonusOptionList>(std::move(bonusOptions))) {}

// With a MaxLevel of 50, a request for 60 stores 50. Without a rarity row the old level stays.
void WeaponStatus::SetLevel(int level) {
    if (const BalancingData_Rarity* balancing = BalancingData_Rarity::Get(_rarity)) {
        _originLevel = std::min(level, balancing->MaxLevel);
    }
}

std::int64_t WeaponStatus::DPS() const {
    return WeaponManager::CalculateDPS(_originLevel, _rarity, _addRate, _fixedDPSAdd);
}

// Keeps this weapon's own bonuses, so it differs from DPS() by level alone.
std::int64_t WeaponStatus::OriginDPS() const {
    return WeaponManager::CalculateDPS(1, _rarity, _addRate, _fixedDPSAdd);
}

}  // namespace Zentoria::ForWeapon
