/*
 * Moves the world record to and from a save node under one set of keys, and clears it in two
 * degrees. A plain reset takes back the stage, the position and the spawners; the return to
 * defaults runs that reset and then clears the exit time as well.
 */
#include "data/save/records/SaveData_World.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

template <>
struct StoredForm<EnemySpawnerStatus> {
    static void Visit(auto& spawner, auto member) {
        member("id", spawner.id);
        member("EnemyCount", spawner.EnemyCount);
        member("LastRespawnedTimeTick", spawner.LastRespawnedTimeTick);
    }
};

void SaveData_World::OnSave(SaveWriter& node) const {
    node.Add(KEY_UNLOCKED_STAGE, UnlockedStage);
    node.Add(KEY_LAST_APP_EXIT_TIME, LastAppExitTick);
    node.Add(KEY_PLAYER_POSITION_X, PlayerPosition.x);
    node.Add(KEY_PLAYER_POSITION_Y, PlayerPosition.y);
    node.Add(KEY_PLAYER_POSITION_Z, PlayerPosition.z);
    node.AddCollection(KEY_ENEMY_SPAWNER_STATUS_LIST, EnemySpawnerStatusList);
}

void SaveData_World::OnLoad(const SaveReader& node) {
    // A missing stage reads as 1, the same value that OnReset sets.
    UnlockedStage = node.Int(KEY_UNLOCKED_STAGE, 1);
    LastAppExitTick = node.Long(KEY_LAST_APP_EXIT_TIME);
    // All three coordinates must be present. If one is missing, PlayerPosition keeps the value it
    // had, so stored and old coordinates are not mixed.
    if (node.Has(KEY_PLAYER_POSITION_X) && node.Has(KEY_PLAYER_POSITION_Y) && node.Has(KEY_PLAYER_POSITION_Z)) {
        PlayerPosition = {node.Float(KEY_PLAYER_POSITION_X), node.Float(KEY_PLAYER_POSITION_Y),
                          node.Float(KEY_PLAYER_POSITION_Z)};
    }
    node.ReadIfPresent(KEY_ENEMY_SPAWNER_STATUS_LIST, EnemySpawnerStatusList);
}

void SaveData_World::RestoreDefaults() {
    OnReset();
    LastAppExitTick = 0;
}

void SaveData_World::OnReset() {
    UnlockedStage = 1;
    PlayerPosition = {};
    EnemySpawnerStatusList.Clear();
}

}  // namespace Zentoria::SaveData
