#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A place where chests appear, one after the other.
struct ChestSpawnerData : Data {
    /// The chest at that place of the spawner's order, or -1, and the place that follows it.
    static int GetNextChestID(int id, int nextChestIndex, int& nextChestIndex_AfterSpawn);

    void ParseJson() override;

    std::string ChestRespawnOrder;  ///< Chest ids, separated by commas; it starts over at the end.
    int RespawnCoolTimeSec = 0;

    // The keys of the rows.
    static constexpr std::string_view Chest_Stage1 = "Chest_Stage1";
    static constexpr std::string_view Chest_Stage2 = "Chest_Stage2";
    static constexpr std::string_view Chest_Stage3 = "Chest_Stage3";
    static constexpr std::string_view Chest_Stage4 = "Chest_Stage4";
    static constexpr std::string_view Chest_Stage5 = "Chest_Stage5";
    static constexpr std::string_view Chest_Stage6 = "Chest_Stage6";

private:
    std::vector<int> ChestRespawnOrderList;
};
BOOST_DESCRIBE_STRUCT(ChestSpawnerData, (Data), (ChestRespawnOrder, RespawnCoolTimeSec))

}  // namespace Quillfen::Statics
