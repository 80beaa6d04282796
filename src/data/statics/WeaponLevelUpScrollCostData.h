#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// The scrolls that take a weapon from a level to the next. The id is the level, and every level has a row.
struct WeaponLevelUpScrollCostData : Data {
    /// Levels below 1 read as 1. Null, with an error line, when there is no such row.
    static const WeaponLevelUpScrollCostData* Get(int weaponLevel);

    void ParseJson() override;

    int CostItemType = 0;
    int RequireAmount = 0;

    // Derived from the columns.
    E_StackableItemType CostItemType_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponLevelUpScrollCostData, (Data), (CostItemType, RequireAmount))

}  // namespace Quillfen::Statics
