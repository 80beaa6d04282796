/*
 * Shows the price of one slot and buys the next slot on a tap. Init reads the price, fills the
 * labels and subscribes; from then on the slot count event decides between button, lock and
 * neither. Release drops both subscriptions.
 */
#include "gear/forms/WeaponPurchaseEquipSlotButton.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForWeapon {

void WeaponPurchaseEquipSlotButton::Init() {
    // Without a slot number there is no price to look up, so nothing is filled in or subscribed.
    if (!CheckSlotIndex()) {
        return;
    }
    const auto [type, amount] = SubWeaponUnlockCostData::GetSubWeaponSlot_PurchaseCost(_slotIndex);
    CostType = static_cast<E_StackableItemType>(type);
    CostAmount = amount;
    _IMG_ItemType->SetSprite(StackableItemHelper::GetItemIcon(CostType));
    _TMP_Cost->SetText(std::to_string(CostAmount));
    // Reads CostType and CostAmount, so it must follow their assignment. No wallet event is
    // subscribed here: the owner has to call it again when the player's means change.
    UpdateCostText();
    _purchaseBtn->OnClick += {this, &WeaponPurchaseEquipSlotButton::OnTouch};
    WeaponManager::OnChangeMaxSlotCount += {this, &WeaponPurchaseEquipSlotButton::UpdateVisible};
    UpdateVisible(WeaponManager::UnlockedSlotCount());
}

void WeaponPurchaseEquipSlotButton::Release() {
    _purchaseBtn->OnClick -= {this, &WeaponPurchaseEquipSlotButton::OnTouch};
    WeaponManager::OnChangeMaxSlotCount -= {this, &WeaponPurchaseEquipSlotButton::UpdateVisible};
}

void WeaponPurchaseEquipSlotButton::UpdateCostText() {
    const bool affordable = UserCurrencyManager::CheckStackableItemEnough(CostType, CostAmount);
    _TMP_Cost->SetColor(SO_ConfigData::Instance().PriceColor(affordable));
}

// The purchase call takes no slot number. It matches this widget because UpdateVisible shows the
// button only on the slot that is next in line. The sound plays only after a purchase that
// succeeded.
void WeaponPurchaseEquipSlotButton::OnTouch() {
    if (_slotIndex == -1) {
        Log::Error("[WeaponPurchaseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (_slotIndex={0})", _slotIndex);
    } else if (WeaponManager::TryPurchaseSubWeaponSlot()) {
        SoundManager::PlaySfx(SoundData::UI_LevelUp);
    }
}

bool WeaponPurchaseEquipSlotButton::CheckSlotIndex() const {
    if (_slotIndex == -1) {
        Log::Error("[WeaponPurchaseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (SlotIndex={0}) {1}", _slotIndex,
                   GetNode().Name());
    }
    return _slotIndex != -1;
}

// The count is also the number of the next slot to buy. With 2 unlocked, slot 2 shows the button,
// slot 3 the lock, and slot 1 neither.
void WeaponPurchaseEquipSlotButton::UpdateVisible(int unlockedSlotCount) {
    _purchaseBtn->GetNode().SetActive(_slotIndex == unlockedSlotCount);
    _GO_LockFrame->SetActive(_slotIndex > unlockedSlotCount);
}

}  // namespace Zentoria::ForWeapon
