/*
 * Stores the counts as one nested collection: `{"3":{"0":12}}` is a count of 12 for type 3 and
 * parameter 0.
 */
#include "data/save/records/SaveData_Event.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

void SaveData_Event::OnSave(SaveWriter& node) const {
    node.AddCollection(KEY_EVENTS, EventCountList);
}

void SaveData_Event::OnLoad(const SaveReader& node) {
    node.ReadRequired(KEY_EVENTS, EventCountList);
}

void SaveData_Event::RestoreDefaults() {
    EventCountList.Clear();
}

}  // namespace Zentoria::SaveData
