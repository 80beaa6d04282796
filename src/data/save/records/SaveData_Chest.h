#pragma once

#include <vector>

#include "data/save/SaveDataBase.h"
#include "economy/chests/ChestSpawnerStatus.h"
#include "economy/chests/ChestStatus.h"

namespace Zentoria::SaveData {

/// The chests in the store's slots and the state of the spawners in the field.
class SaveData_Chest final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_OWNLIST = "o_list";
    static constexpr std::string_view KEY_CHEST_SPAWNER_STATUS_LIST = "c_list";
    static constexpr std::string_view KEY_MAXSLOTCOUNT = "max_sc";

    std::vector<std::shared_ptr<ChestStatus>> OwnChestList;  ///< One entry a slot; an empty slot is null.
    OrderedMap<int, std::shared_ptr<ChestSpawnerStatus>> ChestSpawnerStatusList;  ///< By spawner id; none is null.
    int UnlockedSlotCount = 1;

private:
    std::string_view Filename() const override { return "save_chest"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
