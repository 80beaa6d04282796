#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// The gold that takes a weapon from a level to the next. The id is the level; gaps are interpolated.
struct WeaponLevelUpGoldCostData : Data {
    static void PrepareDatas();
    /// The level is held to those of the table.
    static const WeaponLevelUpGoldCostData* Get(int weaponLevel);

    void ParseJson() override;

    int CostItemType = 0;
    std::int64_t RequireAmount = 0;

    // Derived from the columns.
    E_StackableItemType CostItemType_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponLevelUpGoldCostData, (Data), (CostItemType, RequireAmount))

}  // namespace Quillfen::Statics
