/*
 * Stores three collections, each under its own key, and empties all of them for the defaults.
 */
#include "data/save/records/SaveData_Quest.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

void SaveData_Quest::OnSave(SaveWriter& node) const {
    // Maps become objects and the list an array: progress 30 in quest 7 is `{"7":30}`, and
    // completed quests 3 and 5 are `[3,5]`, in that order.
    node.AddCollection(KEY_ACVITE_QUESTS, ActiveQuests);
    node.AddCollection(KEY_COMPLETED_QUESTS, CompletedQuests);
    node.AddCollection(KEY_MAIN_QUEST, MainQuestClears);
}

void SaveData_Quest::OnLoad(const SaveReader& node) {
    node.ReadRequired(KEY_ACVITE_QUESTS, ActiveQuests);
    node.ReadRequired(KEY_COMPLETED_QUESTS, CompletedQuests);
    node.ReadRequired(KEY_MAIN_QUEST, MainQuestClears);
}

void SaveData_Quest::RestoreDefaults() {
    ActiveQuests.Clear();
    CompletedQuests.clear();
    MainQuestClears.Clear();
}

}  // namespace Zentoria::SaveData
