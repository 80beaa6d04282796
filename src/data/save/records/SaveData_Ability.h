/*
 * Declares a record whose whole state is one public map, which its overrides write, read and
 * clear.
 */
#pragma once

#include "battle/E_AbilityType.h"
#include "data/save/SaveDataBase.h"

namespace Zentoria::SaveData {

/// The levels of the hunter's abilities.
class SaveData_Ability final : public SaveDataBase {
public:
    // Part of the stored format: under another key, existing levels would not be found.
    static constexpr std::string_view KEY_ABILITY_LEVELS = "lvs";

    // Ability to level.
    OrderedMap<E_AbilityType, int> AbilityLevelDict;

private:
    std::string_view Filename() const override { return "save_ability"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
