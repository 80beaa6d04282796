#pragma once

#include <cstdint>

#include "data/save/SaveDataBase.h"
#include "world/characters/EnemySpawnerStatus.h"

namespace Zentoria::SaveData {

/// How far the world is open, where the hunter stood and how many enemies were alive.
class SaveData_World final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_UNLOCKED_STAGE = "stage";
    static constexpr std::string_view KEY_LAST_APP_EXIT_TIME = "exit_time";
    static constexpr std::string_view KEY_PLAYER_POSITION_X = "player_pos_x";
    static constexpr std::string_view KEY_PLAYER_POSITION_Y = "player_pos_y";
    static constexpr std::string_view KEY_PLAYER_POSITION_Z = "player_pos_z";
    static constexpr std::string_view KEY_ENEMY_SPAWNER_STATUS_LIST = "e_list";

    int UnlockedStage = 1;
    std::int64_t LastAppExitTick = 0;  ///< Local `DateTime` ticks. It survives a reset.
    Vec3 PlayerPosition;
    OrderedMap<int, std::shared_ptr<EnemySpawnerStatus>> EnemySpawnerStatusList;  ///< By group id; none is null.

private:
    std::string_view Filename() const override { return "save_world"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
    void OnReset() override;
};

}  // namespace Zentoria::SaveData
