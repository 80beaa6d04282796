#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// Both prices of a weapon level in one row. The game charges by the gold and scroll tables instead.
struct WeaponLevelUpCostData : Data {
    /// Levels below 1 read as 1. Null, with an error line, when there is no such row.
    static const WeaponLevelUpCostData* Get(int weaponLevel);

    void ParseJson() override;

    int StackableItemType = 0;
    std::int64_t RequireNextLevelAmount = 0;
    int StackableScrollType = 0;
    int RequireNextLevelScrollAmount = 0;

    // Derived from the columns.
    E_StackableItemType StackableItemType_Enum{};
    E_StackableItemType StackableScrollType_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponLevelUpCostData, (Data),
                      (StackableItemType, RequireNextLevelAmount, StackableScrollType, RequireNextLevelScrollAmount))

}  // namespace Quillfen::Statics
