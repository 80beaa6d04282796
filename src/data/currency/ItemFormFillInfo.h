#pragma once

#include "Zentoria.h"
#include "data/E_ItemType.h"
#include "data/E_Rarity.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Zentoria::Common {

/// What one item card shows (experience, a stackable item or a weapon), wherever the item came from.
class ItemFormFillInfo {
public:
    static ItemFormFillInfo CreateFillInfo_EXP(int expAmount);
    static ItemFormFillInfo CreateFillInfo_StackableItem(E_StackableItemType type, int amount);
    static ItemFormFillInfo CreateFillInfo_Weapon(int uniqueId, int itemId, E_Rarity rarity, int fixedDPSAdd,
                                                  bool isNew);

    E_ItemType Type() const { return _type; }
    void SetType(E_ItemType type) { _type = type; }
    E_Rarity Rarity() const { return _rarity; }
    void SetRarity(E_Rarity rarity) { _rarity = rarity; }
    /// -1 unless it is an owned weapon.
    int UniqueId() const { return _uniqueId; }
    void SetUniqueId(int uniqueId) { _uniqueId = uniqueId; }
    /// The weapon id, or the number of the stackable item type.
    int ItemId() const { return _itemId; }
    void SetItemId(int itemId) { _itemId = itemId; }
    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }
    bool IsBest() const { return _isBest; }
    void SetIsBest(bool isBest) { _isBest = isBest; }

    // How a weapon is rolled when it is acquired from this entry.
    bool IsRandomDPS() const { return _isRandomDPS; }
    void SetIsRandomDPS(bool isRandomDPS) { _isRandomDPS = isRandomDPS; }
    int FixedDPSAdd() const { return _fixedDPSAdd; }
    void SetFixedDPSAdd(int fixedDPSAdd) { _fixedDPSAdd = fixedDPSAdd; }
    bool IsBonusOption() const { return _isBonusOption; }
    void SetIsBonusOption(bool isBonusOption) { _isBonusOption = isBonusOption; }

private:
    E_ItemType _type = E_ItemType::NONE;
    E_Rarity _rarity = E_Rarity::Common;
    int _uniqueId = -1;
    int _itemId = -1;
    int _amount = -1;
    bool _isNew = false;
    bool _isBest = false;
    bool _isRandomDPS = true;
    int _fixedDPSAdd = 0;
    bool _isBonusOption = true;
};

}  // namespace Zentoria::Common
