/*
 * Reports a tap together with the slot it stands for, and follows the number of unlocked slots to
 * decide whether the button shows. Init and Release are a pair: the first subscribes to the slot
 * count, the second drops that and the listeners.
 */
#include "gear/forms/WeaponChooseEquipSlotButton.h"

#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

void WeaponChooseEquipSlotButton::Init(Callback<bool, int> onTouched) {
    OnTouched += std::move(onTouched);
    WeaponManager::OnChangeMaxSlotCount += {this, &WeaponChooseEquipSlotButton::UpdateVisible};
    // The event tells only of later changes, so the present count is applied by hand.
    UpdateVisible(WeaponManager::UnlockedSlotCount());
}

void WeaponChooseEquipSlotButton::Release() {
    OnTouched.Clear();
    WeaponManager::OnChangeMaxSlotCount -= {this, &WeaponChooseEquipSlotButton::UpdateVisible};
}

void WeaponChooseEquipSlotButton::OnButtonEvent(Button& button) {
    if (&button != BTN_Select) {
        return;
    }
    // The main slot needs no number; _isMain alone identifies it to the listener.
    if (_isMain || _slotIndex != -1) {
        OnTouched(_isMain, _slotIndex);
    } else {
        Log::Error("[WeaponChooseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (isMain={0}, _slotIndex={1})", _isMain,
                   _slotIndex);
    }
}

void WeaponChooseEquipSlotButton::UpdateVisible(int unlockedSlotCount) {
    // With 2 unlocked, slots 0 and 1 show. The first test is needed because -1 would pass the
    // second.
    BTN_Select->GetNode().SetActive(_slotIndex != -1 && _slotIndex < unlockedSlotCount);
}

}  // namespace Zentoria::ForWeapon
