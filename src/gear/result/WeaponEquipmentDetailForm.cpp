/*
 * Fills one card of the comparison from its own copy of a weapon and marks its DPS as better or
 * worse than a given number. `SetForm` stores both, and `RefreshUI` can then redraw the card after
 * the copy's DPS has changed.
 */
#include "gear/result/WeaponEquipmentDetailForm.h"

#include "data/statics/WeaponData.h"
#include "gear/forms/WeaponLabels.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::UI {

void WeaponEquipmentDetailForm::SetForm(const WeaponFormInfo& ownStatus, std::int64_t compareDps) {
    _formInfo = ownStatus;
    _compareDps = compareDps;
    // Has to come before `RefreshUI`, which takes name and skill from this form's data.
    _weaponForm->SetForm(_formInfo);
    RefreshUI();
}

void WeaponEquipmentDetailForm::RefreshUI() {
    if (const WeaponData* data = _weaponForm->Data()) {
        _weaponName->SetText(data->Name);
        _weaponSkillForm->SetForm(data->SkillID_PSV);
    }
    WeaponLabels::ShowRarity(*_gradeImg, _formInfo.Rarity());
    WeaponBonusOptionForm::Fill(_bonusOptionForms, _formInfo);
    _frame_Empty->SetActive(false);
    _frame_Exist->SetActive(true);

    const SO_ConfigData& config = SO_ConfigData::Instance();
    // Both tests are strict: 1200 against 1000 is green with the up arrow, while 1000 against 1000
    // is white with no arrow.
    const bool isBetter = DPS() > _compareDps;
    const bool isWorse = DPS() < _compareDps;
    SetTextDPS(DPS());
    _dpsValue->SetColor(isBetter  ? config.Color_GreenEmphasis
                        : isWorse ? config.Color_PinkNotGood
                                  : config.Color_White);
    _dpsArrowUp->SetActive(isBetter);
    _dpsArrowDown->SetActive(isWorse);
}

void WeaponEquipmentDetailForm::ClearForm() {
    _frame_Empty->SetActive(true);
    _frame_Exist->SetActive(false);
    _weaponSkillForm->ClearForm();
}

void WeaponEquipmentDetailForm::SetPreviewForm(int level) {
    // Replaces only the DPS in the copy, so `Level()` and the level label stay as they were.
    // Rarity and bonuses come from the last `SetForm`.
    _formInfo.SetDPS(
        WeaponManager::CalculateDPS(level, _formInfo.Rarity(), _formInfo.AddRate(), _formInfo.FixedDPSAdd()));
    RefreshUI();
}

void WeaponEquipmentDetailForm::SetTextDPS(std::int64_t dps) {
    _dpsValue->SetText(Exrensions::To1000KFormat(dps));
}

}  // namespace Zentoria::UI
