#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// The draws at which each smithy level starts. The id is the level, and every level has a row.
struct LevelUpData_Smithy : Data {
    static void PrepareDatas();
    static int MaxLevel();
    static void SetMaxLevel(int level);
    static bool IsMaxLevel(int level) { return level == MaxLevel(); }
    /// Levels below 1 read as 1. Null, with an error line, when there is no such row.
    static const LevelUpData_Smithy* Get(int level);
    static int GetRequireExpAcc(int level);
    /// The draws from this level to the next; for the last level, those of the last step.
    static int GetRequireExp(int level);

    void ParseJson() override;

    int CostType = 0;
    std::int64_t CostValue = 0;
    int GachaRateGroup = 0;
    int RequireExp_Acc = 0;  ///< Draws since the start of the game.

    // Derived from the columns.
    E_StackableItemType CostType_Enum{};
};
BOOST_DESCRIBE_STRUCT(LevelUpData_Smithy, (Data), (CostType, CostValue, GachaRateGroup, RequireExp_Acc))

}  // namespace Quillfen::Statics
