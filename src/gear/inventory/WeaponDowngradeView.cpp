/*
 * Shows a weapon beside the same weapon at level 1, together with what its levels cost, and pays
 * that cost back once the downgrade succeeds. `Show` works out the refund from its own copy of the
 * weapon's data, and `OnButtonEvent` later adds exactly that amount.
 */
#include "gear/inventory/WeaponDowngradeView.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForWeapon {

void WeaponDowngradeView::Init() {
    GetNode().SetActive(false);
    _costForms.Init(_costScrollView->Content()->GetNode(), CostFormList::Materials());
}

void WeaponDowngradeView::Show(Callback<> onClose, ViewArgs datas) {
    const auto* weapon = datas.Get<WeaponStatusPtr>(0);
    // Without a weapon the view is not opened, and `onClose` is neither stored nor called.
    if (weapon == nullptr || !*weapon) {
        return;
    }
    _formInfo.SetData(**weapon);
    _onClose = std::move(onClose);
    _curWeaponform->SetForm(_formInfo);
    _downgradeWeaponForm->SetForm(_formInfo);
    _downgradeWeaponForm->ForceSetLevel(1);
    GetNode().SetActive(true);

    _downgradeTotalScrolls = WeaponManager::GetRequireTotalLevelCosts(_formInfo.Level());
    _costForms.Show(_downgradeTotalScrolls, true);
}

void WeaponDowngradeView::Hide() {
    GetNode().SetActive(false);
    // The member is emptied before the callback runs, so a second `Hide` does not repeat it.
    std::exchange(_onClose, {})();
}

void WeaponDowngradeView::OnButtonEvent(Button& button) {
    // The refund depends on `DowngradeWeapon` returning true, so a refused downgrade gives nothing
    // back.
    if (&button == BTN_Downgrade && WeaponManager::DowngradeWeapon(_formInfo.UniqueId())) {
        UserCurrencyManager::AddStackableItems(_downgradeTotalScrolls);
    }
    Hide();
    SoundManager::PlaySfx(SoundData::UI_Click_Switch);
}

}  // namespace Zentoria::ForWeapon
