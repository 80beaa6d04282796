#pragma once

#include "data/E_ItemType.h"
#include "data/statics/DataBase.h"
#include "meta/quests/E_QuestType.h"
#include "runtime/E_GlobalEventType.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_GlobalEventType;
using Zentoria::Common::E_ItemType;
using Zentoria::ForQuest::E_QuestType;

/// A quest: reach a count of one kind of event.
struct QuestData : Data {
    /// Null, with an error line, when there is no such row.
    static const QuestData* Get(int id) { return DataBase::Require<QuestData>(id); }
    static std::vector<const QuestData*> GetAllData() { return DataBase::GetValuesToList<QuestData>(); }

    void ParseJson() override;

    int Quest_Type = 0;
    std::string Title;
    std::string Desc;  ///< "{0}" is the count and "{1}" the name of the building or enemy.
    int Condition_Type = 0;
    int Condition_Param = 0;
    std::int64_t Condition_Value = 0;
    bool Accumulate = false;           ///< What happened before the quest began counts too.
    bool ImmediatelyComplete = false;  ///< Pays out without a tap.
    int Reward_Type = 0;
    int Reward_Param = 0;
    std::int64_t Reward_Value = 0;
    std::string StartOnboarding;         ///< The `E_TutoProgress` that receiving it sets, by name.
    std::string CondFinishedOnboarding;  ///< The one that achieving it sets.
    int Next_Id = 0;                     ///< -1 ends the chain.

    // Derived from the columns.
    E_QuestType Quest_Type_Enum{};
    E_GlobalEventType Condition_Type_Enum{};
    E_ItemType Reward_Type_Enum{};
};
BOOST_DESCRIBE_STRUCT(QuestData, (Data),
                      (Quest_Type, Title, Desc, Condition_Type, Condition_Param, Condition_Value, Accumulate,
                       ImmediatelyComplete, Reward_Type, Reward_Param, Reward_Value, StartOnboarding,
                       CondFinishedOnboarding, Next_Id))

}  // namespace Quillfen::Statics
