/*
 * Spreads a weapon's bonus list over a fixed set of lines. Each line shows either its label and
 * value or its empty marker, and both SetForm and ClearForm switch through ShowEmpty, so a line
 * can be reused in either direction.
 */
#include "gear/forms/WeaponBonusOptionForm.h"

#include "data/statics/WeaponBonusOptionData.h"
#include "engine/core/Strings.h"

namespace Zentoria::ForWeapon {

bool WeaponBonusOptionForm::Fill(const List& forms, const WeaponFormInfo& weapon) {
    const std::size_t count = weapon.BonusOptions() ? weapon.BonusOptions()->size() : 0;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // The loop runs over lines, not bonuses: with 2 bonuses and 3 lines the third is cleared,
        // and a fourth bonus would not be shown.
        if (i >= count) {
            forms[i]->ClearForm();
            continue;
        }
        const BonusOption& option = (*weapon.BonusOptions())[i];
        const auto* row = WeaponBonusOptionData::Get(option.BonusOptionType());
        // A type without a data row is shown by its number, so the value still has a label.
        forms[i]->SetForm(row != nullptr ? row->PropertyName : fmt::format("{}", option.BonusOptionType()),
                          option.Value());
    }
    return count > 0;
}

void WeaponBonusOptionForm::SetForm(std::string_view name, float value) {
    ShowEmpty(false);
    _infoLabel->SetText(name);
    // A fraction of 0.125 is scaled to 12.5 before it is formatted.
    _infoValue->SetText(Strings::Fixed(value * 100.0f, 2) + "%");
}

void WeaponBonusOptionForm::ShowEmpty(bool isEmpty) {
    GetNode().SetActive(true);
    _goEmpty->SetActive(isEmpty);
    _infoLabel->GetNode().SetActive(!isEmpty);
    _infoValue->GetNode().SetActive(!isEmpty);
}

}  // namespace Zentoria::ForWeapon
