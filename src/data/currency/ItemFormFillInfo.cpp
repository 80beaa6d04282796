/*
 * Builds the data of an item card by starting from the header's defaults and filling in what the
 * kind of item uses, so an experience card keeps -1 as both its ids.
 */
#include "data/currency/ItemFormFillInfo.h"

namespace Zentoria::Common {

ItemFormFillInfo ItemFormFillInfo::CreateFillInfo_EXP(int expAmount) {
    ItemFormFillInfo info;
    info._type = E_ItemType::Exp;
    info._amount = expAmount;
    return info;
}

ItemFormFillInfo ItemFormFillInfo::CreateFillInfo_StackableItem(E_StackableItemType type, int amount) {
    ItemFormFillInfo info;
    info._type = E_ItemType::StackableItem;
    info._itemId = Enum::ToInt(type);
    info._amount = amount;
    return info;
}

ItemFormFillInfo ItemFormFillInfo::CreateFillInfo_Weapon(int uniqueId, int itemId, E_Rarity rarity, int fixedDPSAdd,
                                                         bool isNew) {
    ItemFormFillInfo info;
    info._type = E_ItemType::Weapon;
    info._uniqueId = uniqueId;
    info._itemId = itemId;
    info._rarity = rarity;
    info._fixedDPSAdd = fixedDPSAdd;
    info._isNew = isNew;
    // A weapon card stands for one piece; without this the amount would stay at its default of -1.
    info._amount = 1;
    return info;
}

}  // namespace Zentoria::Common
