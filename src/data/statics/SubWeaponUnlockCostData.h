#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// The price of a sub-weapon slot. The id is the slot's index.
struct SubWeaponUnlockCostData : Data {
    /// Null, with an error line, when there is no such row.
    static const SubWeaponUnlockCostData* Get(int id) { return DataBase::Require<SubWeaponUnlockCostData>(id); }
    static std::vector<const SubWeaponUnlockCostData*> GetAllData() {
        return DataBase::GetValuesToList<SubWeaponUnlockCostData>();
    }

    struct Price {
        int requireType;  ///< An `E_StackableItemType`.
        std::int64_t requireCost;
    };
    /// For a slot without a row, an error line and a price that nobody can pay.
    static Price GetSubWeaponSlot_PurchaseCost(int targetSlotIndex);

    void ParseJson() override;

    int RequireLevel = 0;  ///< Of the hunter.
    int RequireType = 0;
    std::int64_t RequireCost = 0;

    // Derived from the columns.
    E_StackableItemType RequireType_Enum{};
};
BOOST_DESCRIBE_STRUCT(SubWeaponUnlockCostData, (Data), (RequireLevel, RequireType, RequireCost))

}  // namespace Quillfen::Statics
