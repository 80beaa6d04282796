/*
 * Stores the buildings as a real array of objects, each written and read by its own
 * `BuildingStatus`. The array holds no map keys, so loading takes each id from the building
 * itself. Lookup by id creates what is missing, and so changes the record.
 */
#include "data/save/records/SaveData_Building.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

std::shared_ptr<BuildingStatus> SaveData_Building::LoadBuildingStatusBase(int id) {
    // A reference into the map: an unknown id gets a null entry here, and assigning to `status`
    // fills that entry.
    std::shared_ptr<BuildingStatus>& status = BuildingStatusList[id];
    if (!status) {
        status = std::make_shared<BuildingStatus>();
        status->SetId(id);
    }
    return status;
}

void SaveData_Building::OnSave(SaveWriter& node) const {
    std::vector<SaveWriter> buildings;
    buildings.reserve(BuildingStatusList.Count());
    for (const auto& [id, status] : BuildingStatusList) {
        if (status) {
            buildings.push_back(status->Save());
        }
    }
    node.AddArray(KEY_BUILDINGSTATUS, buildings);
}

void SaveData_Building::OnLoad(const SaveReader& node) {
    BuildingStatusList.Clear();
    for (const SaveReader& building : node.Array(KEY_BUILDINGSTATUS)) {
        const auto status = std::make_shared<BuildingStatus>();
        status->Load(building);
        // The id is known only after `Load`. A repeated id ends the loading, with the buildings
        // before it already in the list.
        if (!BuildingStatusList.TryAdd(status->Id(), status)) {
            throw SaveFormatError(fmt::format("building {} is listed twice", status->Id()));
        }
    }
}

void SaveData_Building::RestoreDefaults() {
    BuildingStatusList.Clear();
}

}  // namespace Zentoria::SaveData
