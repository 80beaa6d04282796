#pragma once

#include <cstdint>
#include <vector>

#include "data/save/SaveDataBase.h"

namespace Zentoria::SaveData {

/// The quests that are under way and those that are done.
class SaveData_Quest final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_ACVITE_QUESTS = "act";
    static constexpr std::string_view KEY_COMPLETED_QUESTS = "cmp";
    static constexpr std::string_view KEY_MAIN_QUEST = "mq";

    OrderedMap<int, std::int64_t> ActiveQuests;  ///< Quest id to progress.
    std::vector<int> CompletedQuests;            ///< In the order of completion.
    OrderedMap<int, bool> MainQuestClears;       ///< By boss index.

private:
    std::string_view Filename() const override { return "save_quest"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
