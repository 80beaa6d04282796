/*
 * Draws the card from the stored weapon info and looks up the static row by id on each call,
 * keeping no pointer to it.
 */
#include "gear/forms/WeaponForm.h"

#include "data/statics/WeaponData.h"

namespace Zentoria::ForWeapon {

void WeaponForm::RefreshUI() {
    if (const WeaponData* data = Data()) {
        _rarityFrame->SetFrame(data->Rarity_Enum);
        _levelView->SetLevel(_formInfo.Level());
        _itemIcon->SetIcon(E_ItemType::Weapon, data->id);
    }
}

// The stored info is not touched, so Data, IsLock and IsNew answer as before.
void WeaponForm::ClearForm() {
    _rarityFrame->HideFrame();
    _itemIcon->HideFrame();
    _levelView->HideFrame();
}

const WeaponData* WeaponForm::Data() const {
    return WeaponData::Get(_formInfo.WeaponId());
}

}  // namespace Zentoria::ForWeapon
