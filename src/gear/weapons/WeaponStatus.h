#pragma once

#include <cstdint>
#include <memory>

#include "data/E_Rarity.h"
#include "gear/weapons/BonusOption.h"

namespace Zentoria::ForWeapon {

/// One weapon that the player owns. The weapon save holds it by `shared_ptr`; change it through `WeaponManager`.
class WeaponStatus {
public:
    /// Stores everything as it is given: a level from an older table may lie above today's maximum.
    WeaponStatus(int uniqueId, int weaponId, int level, E_Rarity rarity, float addRate, std::int64_t fixedDPSAdd,
                 bool isLock, bool isNew, BonusOptionList bonusOptions);
    WeaponStatus(const WeaponStatus&) = delete;
    WeaponStatus& operator=(const WeaponStatus&) = delete;

    /// Names this copy; issued from 1 and never reused.
    int UniqueId() const { return _uniqueId; }
    /// The id of its `WeaponData` row.
    int WeaponId() const { return _weaponId; }
    E_Rarity Rarity() const { return _rarity; }

    int Level() const { return _originLevel; }
    /// No higher than its rarity allows; there is no lower bound.
    void SetLevel(int level);

    /// The random share of its damage, as a fraction.
    float AddRate() const { return _addRate; }
    void SetAddRate(float addRate) { _addRate = addRate; }
    std::int64_t FixedDPSAdd() const { return _fixedDPSAdd; }
    void SetFixedDPSAdd(std::int64_t fixedDPSAdd) { _fixedDPSAdd = fixedDPSAdd; }

    /// Locked against recycling.
    bool IsLock() const { return _isLock; }
    void SetIsLock(bool isLock) { _isLock = isLock; }
    /// True until the player has looked at it or equipped it.
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }

    /// In the order they were rolled.
    const BonusOptionList& BonusOptions() const { return *_bonusOptions; }
    BonusOptionList& BonusOptions() { return *_bonusOptions; }
    void SetBonusOptions(BonusOptionList bonusOptions) { *_bonusOptions = std::move(bonusOptions); }
    /// The list itself, for a card that shows it.
    std::shared_ptr<const BonusOptionList> ShareBonusOptions() const { return _bonusOptions; }

    /// Damage per second, from the tables as they are now.
    std::int64_t DPS() const;
    /// The same at level 1.
    std::int64_t OriginDPS() const;

private:
    int _uniqueId;
    int _weaponId;
    int _originLevel;
    E_Rarity _rarity;
    float _addRate;
    std::int64_t _fixedDPSAdd;
    bool _isLock;
    bool _isNew;
    std::shared_ptr<BonusOptionList> _bonusOptions;
};

}  // namespace Zentoria::ForWeapon
