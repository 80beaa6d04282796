#pragma once

#include "battle/E_AbilityType.h"
#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_AbilityType;
using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// An ability's effect at a level, and the price of the next level. The id is only a row number.
/// Gaps are interpolated; such a level has only the first cost, and keeps the `CurLevel` of the row below it.
struct AbilityLevelUpCostInfo : Data {
    static std::vector<const AbilityLevelUpCostInfo*> GetAllData() {
        return DataBase::GetValuesToList<AbilityLevelUpCostInfo>();
    }

    static void PrepareDatas();
    /// A level above the ability's last reads as the last. Null, with an error line, below its first.
    static const AbilityLevelUpCostInfo* GetAbilityLevelUpCostData(E_AbilityType abilityType, int curLevel);
    /// 0 without a row.
    static std::int64_t GetEffectAmount(E_AbilityType abilityType, int curLevel);
    static int GetMaxLevel(E_AbilityType abilityType);

    bool IsMaxLevel() const;

    void ParseJson() override;

    int AbilityType = 0;
    int CurLevel = 0;
    std::int64_t EffectAmount = 0;  ///< The whole effect at this level, not the step.
    int Cost1_Type = 0;
    std::int64_t Cost1_Amount = 0;
    int Cost2_Type = 0;  ///< -1 for none.
    std::int64_t Cost2_Amount = 0;
    int Cost3_Type = 0;  ///< -1 for none.
    std::int64_t Cost3_Amount = 0;
    int LockCondType = 0;  ///< The ability that must be trained first; 0 for none.
    int LockCondLevel = 0;

    // Derived from the columns.
    E_AbilityType AbilityType_Enum{};
    E_StackableItemType Cost1_Type_Enum{};
    E_StackableItemType Cost2_Type_Enum{};
    E_StackableItemType Cost3_Type_Enum{};
    E_AbilityType LockCondType_Enum{};
};
BOOST_DESCRIBE_STRUCT(AbilityLevelUpCostInfo, (Data),
                      (AbilityType, CurLevel, EffectAmount, Cost1_Type, Cost1_Amount, Cost2_Type, Cost2_Amount,
                       Cost3_Type, Cost3_Amount, LockCondType, LockCondLevel))

}  // namespace Quillfen::Statics
