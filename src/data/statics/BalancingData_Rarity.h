#pragma once

#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;
using Zentoria::Common::E_Rarity;

/// What a rarity is worth. The id is the `E_Rarity`.
struct BalancingData_Rarity : Data {
    /// Null, with an error line, when there is no such row.
    static const BalancingData_Rarity* Get(int id) { return DataBase::Require<BalancingData_Rarity>(id); }
    static std::vector<const BalancingData_Rarity*> GetAllData() {
        return DataBase::GetValuesToList<BalancingData_Rarity>();
    }

    static const BalancingData_Rarity* Get(E_Rarity rarity) { return Get(static_cast<int>(rarity)); }

    void ParseJson() override;

    int Rarity = 0;
    int MaxLevel = 0;
    float WeaponDPSMult = 0;
    std::int64_t WeaponDPSAdd = 0;
    float WeaponDPSRandAmount = 0;
    int BonusOptionCount = 0;
    int SellType1 = 0;  ///< What recycling pays, beside the scrolls.
    std::int64_t SellAmount1 = 0;
    int SellScrollType = 0;
    int SellScrollAmount = 0;

    // Derived from the columns.
    E_StackableItemType SellType1_Enum{};
    E_StackableItemType SellScrollType_Enum{};
};
BOOST_DESCRIBE_STRUCT(BalancingData_Rarity, (Data),
                      (Rarity, MaxLevel, WeaponDPSMult, WeaponDPSAdd, WeaponDPSRandAmount, BonusOptionCount, SellType1,
                       SellAmount1, SellScrollType, SellScrollAmount))

/// A selling price per rarity, for a build that ships such a table; this one does not.
struct RarityBalancingData : Data {
    int Rarity = 0;
    int Sell_GoldMult = 0;
};
BOOST_DESCRIBE_STRUCT(RarityBalancingData, (Data), (Rarity, Sell_GoldMult))

}  // namespace Quillfen::Statics
