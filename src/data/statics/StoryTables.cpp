/*
 * Hands each raw enum column of the quest and costume rows, with its label and its typed `_Enum`
 * counterpart, to `EnumHelper::Check` as part of the row's own `ParseJson` step.
 */
#include "data/statics/CostumeData.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/QuestData.h"

namespace Quillfen::Statics {

using namespace Zentoria::Common;

void QuestData::ParseJson() {
    EnumHelper::Check(*this, "Quest_Type", Quest_Type, Quest_Type_Enum);
    EnumHelper::Check(*this, "Condition_Type", Condition_Type, Condition_Type_Enum);
    EnumHelper::Check(*this, "Reward_Type", Reward_Type, Reward_Type_Enum);
}

void CostumeData::ParseJson() {
    EnumHelper::Check(*this, " OptionType", OptionType, OptionType_Enum);
    EnumHelper::Check(*this, "Rarity", Rarity, Rarity_Enum);
    EnumHelper::Check(*this, "Cost_Type", Cost_Type, Cost_Type_Enum);
}

}  // namespace Quillfen::Statics
