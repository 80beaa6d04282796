/*
 * Shows one equipment slot with its weapon, comparison and lock, and follows changes of the
 * unlocked slot count between `Init` and `Release`.
 */
#include "gear/result/WeaponEquipmentSlotForm.h"

#include "gear/weapons/WeaponManager.h"

namespace Zentoria::UI {

void WeaponEquipmentSlotForm::Init(Callback<> onClickEquip) {
    // With a bad slot index the form stays unhooked, without a click callback.
    if (CheckSlotIndex()) {
        _onClickEquip = std::move(onClickEquip);
        WeaponManager::OnChangeMaxSlotCount += {this, &WeaponEquipmentSlotForm::UpdateVisibleLock};
        SetForm(nullptr, false, 0);
    }
}

void WeaponEquipmentSlotForm::Release() {
    WeaponManager::OnChangeMaxSlotCount -= {this, &WeaponEquipmentSlotForm::UpdateVisibleLock};
}

void WeaponEquipmentSlotForm::SetForm(const WeaponStatus* status, bool isSelect, std::int64_t compareDps) {
    SetWeapon(status);
    _isEmpty ? _weaponForm->ClearForm() : _weaponForm->SetForm(_formInfo);
    ShowComparison(compareDps);
    GO_Selected->SetActive(isSelect);
    UpdateVisibleLock(WeaponManager::UnlockedSlotCount());
}

void WeaponEquipmentSlotForm::UpdateVisibleLock(int count) {
    GO_LockGroup->SetActive(true);
    // Slots count from 0: with 3 unlocked, slots 0 to 2 are open and slot 3 is locked.
    GO_LockFrame->SetActive(_slotIndex >= count);
}

}  // namespace Zentoria::UI
