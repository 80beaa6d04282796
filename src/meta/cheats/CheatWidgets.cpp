/*
 * Backs the cheat panel's tabs, number fields and growth preset buttons. The panel fills a widget
 * through its setters or `Init`, then hears of presses through the callback it handed over. Input
 * fields keep the present value in the placeholder and the typed one in the text, so reading falls
 * back from one to the other. A preset copies its data row into its public fields at a press and
 * then passes itself on.
 */
#include "meta/cheats/CheatWidgets.h"

#include "data/statics/MilestonePresetData.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::Cheat {

namespace {

// A field that holds nothing but zero-width spaces has to count as empty, or `GetValue` would
// never reach the placeholder.
std::string WithoutZeroWidthSpaces(std::string_view text) {
    return Strings::Replace(text, "\u200B", "");
}

}  // namespace

void CheatMenuItem::Init(std::string_view text, Callback<> onClick) {
    _label->SetText(text);
    _onClick = std::move(onClick);
    ChangeSelect(false);
}

void CheatMenuItem::OnClick() {
    // The callback runs before the selection, so if it deselects all tabs, this one still ends up
    // selected.
    _onClick();
    ChangeSelect(true);
}

std::string PropertyInfoInputText::GetValue(int index) const {
    const std::string typed = WithoutZeroWidthSpaces(_fields[index]->GetText());
    return typed.empty() ? WithoutZeroWidthSpaces(_fields[index]->Placeholder()->GetText()) : typed;
}

// Compares text, not numbers: an empty field is the same, while "05" differs from "5".
bool PropertyInfoInputText::IsSameValue(int index) const {
    return GetValue(index) == WithoutZeroWidthSpaces(_fields[index]->Placeholder()->GetText());
}

void PropertyInfoInputText::SetDefaultValue(int index, std::int64_t value) {
    _fields[index]->Placeholder()->SetText(std::to_string(value));
}

void PropertyInfoInputText::SetInputValue(int index, std::int64_t value) {
    _fields[index]->SetText(std::to_string(value));
}

// The placeholders stay, so `GetValue` returns the defaults again.
void PropertyInfoInputText::ClearField() {
    for (const Ref<InputField>& field : _fields) {
        field->SetText({});
    }
}

void GrowthPreset::Init(const MilestonePresetData& data, Callback<const GrowthPreset&> onClick) {
    // Only a pointer is kept, so the row has to outlive this button.
    _data = &data;
    _onClick = std::move(onClick);
    _label->SetText(fmt::format("{}:{}", data.id, data.Desc));
    _button->OnClick += {this, &GrowthPreset::OnClick};
}

void GrowthPreset::OnClick() {
    const MilestonePresetData& row = *_data;
    PresetNo = row.id;
    PlayerLevel = row.LV_Player;
    AbilityLevels = {row.LV_Power,
                     row.LV_Cargo,
                     row.LV_MoveSpeed,
                     row.LV_Hp,
                     row.LV_Crit_Rate,
                     row.LV_AttackSpeed,
                     row.LV_Crit_Damage,
                     row.LV_HPRegen,
                     row.LV_DoubleAttack_Rate,
                     row.LV_TripleAttack_Rate};
    WeaponLevels = {row.WeaponLevel_1, row.WeaponLevel_2, row.WeaponLevel_3,
                    row.WeaponLevel_4, row.WeaponLevel_5, row.WeaponLevel_6};
    const std::array rarities{row.WeaponRarity_1, row.WeaponRarity_2, row.WeaponRarity_3,
                              row.WeaponRarity_4, row.WeaponRarity_5, row.WeaponRarity_6};
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Rarity 0 leaves the slot empty without a draw: rarities 3, 0 give one random id and then
        // 0.
        WeaponIds[slot] = rarities[slot] != 0 ? WeaponManager::CheatRandomWeaponId(E_Rarity{rarities[slot]}) : 0;
    }
    // Comes last, since the receiver reads the fields filled above.
    _onClick(*this);
}

}  // namespace Zentoria::Cheat
