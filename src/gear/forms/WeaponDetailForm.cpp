/*
 * Copies one weapon's figures into the card, name, DPS, level bar and bonus lines. The card is
 * filled first because the name is read back from the card's own data row.
 */
#include "gear/forms/WeaponDetailForm.h"

#include "data/statics/WeaponData.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ForWeapon {

void WeaponDetailForm::SetData(const WeaponFormInfo& ownFormInfo) {
    _weaponForm->SetForm(ownFormInfo);
    // A weapon without a data row leaves the former name standing.
    if (const WeaponData* data = _weaponForm->Data()) {
        _weaponName->SetText(data->Name);
    }
    _dpsValue->SetText(Exrensions::To1000KFormat(ownFormInfo.DPS()));

    // Without the casts this would be integer division: level 5 of 20 must give 0.25, not 0.
    _progressView->SetProgress(static_cast<float>(ownFormInfo.Level()) / static_cast<float>(ownFormInfo.MaxLevel()));
    _progressView->SetText(fmt::format("{0}/{1}", ownFormInfo.Level(), ownFormInfo.MaxLevel()));
    _progressView->_progressBar->ForceRefresh();

    const bool hasOptions = WeaponBonusOptionForm::Fill(_bonusOptionForms, ownFormInfo);
    _bonusOptionsTitle->SetActive(hasOptions);
    _bonusOptionsParent->SetActive(hasOptions);
}

void WeaponDetailForm::ShowLevelUpFX() {
    // The effect starts on activation, so a node that is still active has to go off first to play
    // again.
    HideLevelUpFX();
    _FX_LevelUp->SetActive(true);
}

}  // namespace Zentoria::ForWeapon
