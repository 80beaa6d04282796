#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "data/E_Rarity.h"
#include "gear/weapons/BonusOption.h"

namespace Zentoria::ForWeapon {
class WeaponStatus;
}

namespace Zentoria::Common {

class ItemFormFillInfo;

/// What one weapon card shows, whether or not the player owns the weapon.
class WeaponFormInfo {
public:
    // Each of these also looks up the rarity's highest level.
    void SetData(const WeaponFormInfo& formInfo);
    void SetData(const WeaponStatus& status);
    /// A plain weapon of level 1. The unique id stays as it was.
    void SetData(const ItemFormFillInfo& itemInfo);

    int UniqueId() const { return _uniqueId; }
    int WeaponId() const { return _weaponId; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = std::min(level, _maxLevel); }
    int MaxLevel() const { return _maxLevel; }
    E_Rarity Rarity() const { return _rarity; }
    /// Leaves `MaxLevel` alone.
    void SetRarity(E_Rarity rarity) { _rarity = rarity; }
    float AddRate() const { return _addRate; }
    void SetAddRate(float addRate) { _addRate = addRate; }
    std::int64_t FixedDPSAdd() const { return _fixedDPSAdd; }
    void SetFixedDPSAdd(std::int64_t fixedDPSAdd) { _fixedDPSAdd = fixedDPSAdd; }
    std::int64_t DPS() const { return _dps; }
    void SetDPS(std::int64_t dps) { _dps = dps; }
    /// Shared with its source; null when the weapon has not been rolled yet.
    const std::shared_ptr<const BonusOptionList>& BonusOptions() const { return _bonusOptions; }
    void SetBonusOptions(std::shared_ptr<const BonusOptionList> options) { _bonusOptions = std::move(options); }
    bool IsLock() const { return _isLock; }
    void SetIsLock(bool isLock) { _isLock = isLock; }
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }

private:
    void RefreshMaxLevel();

    int _uniqueId = 0;
    int _weaponId = -1;
    int _level = 1;
    int _maxLevel = 1;
    E_Rarity _rarity = E_Rarity::NONE;
    float _addRate = 0.0f;
    std::int64_t _fixedDPSAdd = 0;
    std::int64_t _dps = 0;
    std::shared_ptr<const BonusOptionList> _bonusOptions;
    bool _isLock = false;
    bool _isNew = false;
};

}  // namespace Zentoria::Common
