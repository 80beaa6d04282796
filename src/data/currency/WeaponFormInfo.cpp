/*
 * Fills a weapon form from another form, a weapon's status or an item card. The highest level is
 * not taken from the source: each way in ends by deriving it from the rarity.
 */
#include "data/currency/WeaponFormInfo.h"

#include "data/currency/ItemFormFillInfo.h"
#include "data/statics/BalancingData_Rarity.h"
#include "gear/weapons/WeaponStatus.h"

namespace Zentoria::Common {

void WeaponFormInfo::SetData(const WeaponFormInfo& formInfo) {
    *this = formInfo;
    RefreshMaxLevel();
}

void WeaponFormInfo::SetData(const WeaponStatus& status) {
    _uniqueId = status.UniqueId();
    _weaponId = status.WeaponId();
    _level = status.Level();
    _rarity = status.Rarity();
    _addRate = status.AddRate();
    _fixedDPSAdd = status.FixedDPSAdd();
    _dps = status.DPS();
    _bonusOptions = status.ShareBonusOptions();
    _isLock = status.IsLock();
    _isNew = status.IsNew();
    RefreshMaxLevel();
}

void WeaponFormInfo::SetData(const ItemFormFillInfo& itemInfo) {
    // Starts from a blank form so that nothing of the weapon shown before remains, except this
    // form's unique id.
    WeaponFormInfo plain;
    plain._uniqueId = _uniqueId;
    plain._weaponId = itemInfo.ItemId();
    plain._rarity = itemInfo.Rarity();
    plain._dps = 1;
    SetData(plain);
}

void WeaponFormInfo::RefreshMaxLevel() {
    // Needs `_rarity` to be set first; a rarity without balancing data gets 1.
    const BalancingData_Rarity* balancing = BalancingData_Rarity::Get(_rarity);
    _maxLevel = balancing != nullptr ? balancing->MaxLevel : 1;
}

}  // namespace Zentoria::Common
