/*
 * Shows one weapon of the inventory and decides whether a tap may open its details. Both `SetForm`
 * overloads fill the inner weapon form before they call `RefreshUI`, because the lock and new
 * marks are read back from that form.
 */
#include "gear/inventory/WeaponOwnForm.h"

#include "data/currency/ItemFormFillInfo.h"
#include "gear/inventory/Lessons.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

void WeaponOwnForm::SetForm(const WeaponStatus& status, bool isEquipped) {
    _formInfo.SetData(status);
    _isEquipped = isEquipped;
    _weaponForm->SetForm(_formInfo);
    RefreshUI();
}

void WeaponOwnForm::SetForm(const ItemFormFillInfo& fillInfo, bool isEquipped) {
    _isEquipped = isEquipped;
    _weaponForm->SetForm(fillInfo);
    RefreshUI();
}

void WeaponOwnForm::RefreshUI() {
    ChangeEquip(_isEquipped);
    GO_Lock->SetActive(_weaponForm->IsLock());
    GO_New->SetActive(_weaponForm->IsNew());
    _weaponForm->RefreshUI();
}

void WeaponOwnForm::ChangeEquip(bool isEquip) {
    _isEquipped = isEquip;
    _equipIcon->SetVisible(isEquip);
}

void WeaponOwnForm::OnTouch() {
    // With no weapon data in the inner form there is nothing to open, so the tap is ignored.
    if (Def() != nullptr) {
        ShowDetailView();
    }
}

void WeaponOwnForm::ShowDetailView() {
    // A player who has put his main weapon away learns levelling on one from the list.
    const bool mustLevelMainWeapon = Lessons::Levelling() && WeaponManager::IsEquippingMainWeapon();
    if (Lessons::Recycling() || Lessons::BuyingSlot() || mustLevelMainWeapon) {
        return;
    }
    if (Lessons::Equipping()) {
        // The arrow goes away at the tap even if the weapon is equipped already and no details
        // follow.
        Lessons::HideArrow();
        if (_isEquipped) {
            return;
        }
    }
    WeaponManagementView::ShowDetailOf(_formInfo);
}

}  // namespace Zentoria::ForWeapon
