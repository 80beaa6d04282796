#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// A building and its price.
struct BuildingData : Data {
    /// Null, with an error line, when there is no such row.
    static const BuildingData* Get(int id) { return DataBase::Require<BuildingData>(id); }
    static std::vector<const BuildingData*> GetAllData() { return DataBase::GetValuesToList<BuildingData>(); }

    void ParseJson() override;

    std::string Name;
    std::string Icon;
    std::string BuildCostType;    ///< Item kinds by name or number, separated by commas.
    std::string BuildCostAmount;  ///< One amount for each kind.

    // Derived from the columns.
    OrderedMap<E_StackableItemType, std::int64_t> CostValues;

    // The keys of the rows.
    static constexpr std::string_view Bonfire = "Bonfire";
    static constexpr std::string_view ChestHouse = "ChestHouse";
    static constexpr std::string_view Smithy = "Smithy";
    static constexpr std::string_view Lumbermill = "Lumbermill";
    static constexpr std::string_view Quarry = "Quarry";
    static constexpr std::string_view Portal = "Portal";
    static constexpr std::string_view CostumeShop = "CostumeShop";
    static constexpr std::string_view Ladder_Stage3 = "Ladder_Stage3";
    static constexpr std::string_view Ladder_Stage4 = "Ladder_Stage4";
    static constexpr std::string_view Stair_Stage6 = "Stair_Stage6";
};
BOOST_DESCRIBE_STRUCT(BuildingData, (Data), (Name, Icon, BuildCostType, BuildCostAmount))

}  // namespace Quillfen::Statics
