/*
 * Stores the chest slots, the spawners and the number of unlocked slots. The two `StoredForm`
 * specialisations name the members of a chest and a spawner once, and `Serializer` uses them for
 * both writing and reading. They stand before `OnSave` and `OnLoad`, whose calls instantiate them.
 */
#include "data/save/records/SaveData_Chest.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

template <>
struct StoredForm<ChestStatus> {
    static void Visit(auto& chest, auto member) {
        member("ID_Chest", chest.ID_Chest);
        member("SlotIndex", chest.SlotIndex);
        member("State", chest.State);
        member("RevealStartTimeTick", chest.RevealStartTimeTick);
        member("RevealFinishTimeTick", chest.RevealFinishTimeTick);
    }
};

template <>
struct StoredForm<ChestSpawnerStatus> {
    static void Visit(auto& spawner, auto member) {
        member("id", spawner.id);
        member("SpawnedChestID", spawner.SpawnedChestID);
        member("RespawnFinishTimeTick", spawner.RespawnFinishTimeTick);
        member("NextChestIndex", spawner.NextChestIndex);
        // The result of a call, not a field: it is written, but skipped on reading.
        member("IsChestSpawned", spawner.IsChestSpawned());
    }
};

void SaveData_Chest::OnSave(SaveWriter& node) const {
    // An empty slot is written as `null` and read back as a null pointer, so `[null,{...}]` keeps
    // the chest in the second slot.
    node.AddCollection(KEY_OWNLIST, OwnChestList);
    node.AddCollection(KEY_CHEST_SPAWNER_STATUS_LIST, ChestSpawnerStatusList);
    node.Add(KEY_MAXSLOTCOUNT, UnlockedSlotCount);
}

void SaveData_Chest::OnLoad(const SaveReader& node) {
    node.ReadRequired(KEY_OWNLIST, OwnChestList);
    node.ReadRequired(KEY_CHEST_SPAWNER_STATUS_LIST, ChestSpawnerStatusList);
    // The same fallback as in `RestoreDefaults`; the two should change together.
    UnlockedSlotCount = node.Int(KEY_MAXSLOTCOUNT, 1);
}

void SaveData_Chest::RestoreDefaults() {
    OwnChestList.clear();
    ChestSpawnerStatusList.Clear();
    UnlockedSlotCount = 1;
}

}  // namespace Zentoria::SaveData
