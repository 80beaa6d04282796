/*
 * Stores the id of the worn costume and the map of owned ones. Defaults and a reset both empty the
 * map, but differ in the worn id.
 */
#include "data/save/records/SaveData_Costume.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

template <>
struct StoredForm<CostumeStatus> {
    static void Visit(auto& costume, auto member) { member("CostumeID", costume.CostumeID); }
};

void SaveData_Costume::OnSave(SaveWriter& node) const {
    node.Add(KEY_EQUIP_ID, EquipID);
    node.AddCollection(KEY_OWNLIST, OwnList);
}

void SaveData_Costume::OnLoad(const SaveReader& node) {
    EquipID = node.Int(KEY_EQUIP_ID, 1);
    node.ReadRequired(KEY_OWNLIST, OwnList);
}

void SaveData_Costume::RestoreDefaults() {
    EquipID = 1;
    OwnList.Clear();
}

void SaveData_Costume::OnReset() {
    // Must come first, since it sets `EquipID` to 1 and would overwrite the -1.
    RestoreDefaults();
    EquipID = -1;
}

}  // namespace Zentoria::SaveData
