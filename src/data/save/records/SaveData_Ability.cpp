/*
 * Writes the ability levels as one collection and reads them back under the same key; the
 * abilities appear as numbers, since no `Keys` option is given.
 */
#include "data/save/records/SaveData_Ability.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

void SaveData_Ability::OnSave(SaveWriter& node) const {
    node.AddCollection(KEY_ABILITY_LEVELS, AbilityLevelDict);
}

void SaveData_Ability::OnLoad(const SaveReader& node) {
    node.ReadRequired(KEY_ABILITY_LEVELS, AbilityLevelDict);
}

void SaveData_Ability::RestoreDefaults() {
    AbilityLevelDict.Clear();
}

}  // namespace Zentoria::SaveData
