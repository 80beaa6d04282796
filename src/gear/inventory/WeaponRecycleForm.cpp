/*
 * Shows one weapon for recycling and guards its selection, which lives in the `GO_Select` node.
 * `TryClickButton` asks `Refusal` for a reason before it flips the state. `ChangeSelect` tests
 * only the weapon's own conditions, so a direct caller must itself see that one weapon stays
 * unselected.
 */
#include "gear/inventory/WeaponRecycleForm.h"

#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/InfoToastView.h"

namespace Zentoria::ForWeapon {

void WeaponRecycleForm::SetForm(WeaponStatusPtr status, bool isEquiped) {
    _status = std::move(status);
    _isEquipped = isEquiped;
    RefreshUI();
}

void WeaponRecycleForm::RefreshUI() {
    // `_status` must not be null here. A refresh also drops the selection.
    _weaponForm->SetForm(*_status);
    GO_Equipped->SetActive(_isEquipped);
    GO_Select->SetActive(false);
    GO_Lock->SetActive(_status->IsLock() || _status->Level() > 1);
    SetVisible(_weaponForm->Data() != nullptr);
}

void WeaponRecycleForm::ClearForm() {
    _weaponForm->ClearForm();
    SetVisible(false);
}

bool WeaponRecycleForm::TryClickButton(int totalSelectCount) {
    if (const std::string_view refusal = Refusal(totalSelectCount); !refusal.empty()) {
        InfoToastView::Pop(refusal, GO_ToastFail->Position());
        return false;
    }
    ChangeSelect(!IsSelect());
    return true;
}

void WeaponRecycleForm::ChangeSelect(bool isSelect) {
    if (WeaponRefusal().empty()) {
        GO_Select->SetActive(isSelect);
    }
}

std::string_view WeaponRecycleForm::Refusal(int totalSelectCount) const {
    // With 5 weapons owned and 4 selected, the fifth is refused because 5 == 4 + 1. A selected
    // weapon skips this test, so it can still be deselected.
    const bool isLast = !IsSelect() && WeaponManager::OwnList().Count() == totalSelectCount + 1;
    return isLast ? "Can't Select the last weapon!" : WeaponRefusal();
}

std::string_view WeaponRecycleForm::WeaponRefusal() const {
    if (_isEquipped) {
        return "Can't Select Equipped!";
    }
    if (_status->IsLock()) {
        return "Can't Select Locked!";
    }
    return _status->Level() != 1 ? "Can't Select More than Lv1!" : "";
}

}  // namespace Zentoria::ForWeapon
