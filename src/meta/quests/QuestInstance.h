#pragma once

#include <memory>
#include <string>

#include "Zentoria.h"
#include "data/statics/QuestData.h"
#include "engine/render/Sprite.h"

namespace Zentoria::Common {
class IEventParam;
}

namespace Zentoria::ForQuest {

/// A quest that the player has received and not yet completed. Always held by `shared_ptr`.
class QuestInstance : public std::enable_shared_from_this<QuestInstance> {
public:
    /// With a progress at or past the target it starts achieved, without an event.
    QuestInstance(const QuestData& data, std::int64_t progression);

    Event<std::int64_t> OnProgress;
    Event<const std::shared_ptr<QuestInstance>&> OnAchieve;
    Event<> OnComplete;

    const QuestData& Data() const { return *_data; }
    int ID() const { return _data->id; }
    int NextID() const { return _data->Next_Id; }
    E_QuestType Quest_Type() const { return _data->Quest_Type_Enum; }
    const std::string& Title() const { return _data->Title; }
    const std::string& Desc() const { return _data->Desc; }
    /// With the count and the building's or enemy's name in place.
    std::string GetDescText_FilledWithConditions() const;

    E_GlobalEventType Condition_Type() const { return _data->Condition_Type_Enum; }
    int Condition_Param() const { return _data->Condition_Param; }
    std::int64_t Condition_Count() const { return _data->Condition_Value; }
    std::int64_t Reward_Count() const { return _data->Reward_Value; }
    /// Either may be null.
    const SpritePtr& ConditionTypeIcon() const { return _condtionTypeIcon; }
    const SpritePtr& RewardTypeIcon() const { return _rewardTypeIcon; }

    /// It may pass the target.
    std::int64_t Progression() const { return _progression; }
    float progressionRate() const { return static_cast<float>(_progression) / static_cast<float>(Condition_Count()); }
    bool IsAchieved() const { return _isAchieved; }

    void OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param);
    void SetProgression(std::int64_t progression);
    /// True when it has just reached its target.
    bool TryAchieve();
    /// Whatever the progress, and again if it is achieved already.
    void Achieve();
    void Complete();

private:
    const QuestData* _data;
    std::int64_t _progression;
    bool _isAchieved;
    SpritePtr _condtionTypeIcon;
    SpritePtr _rewardTypeIcon;
};

using QuestInstancePtr = std::shared_ptr<QuestInstance>;

}  // namespace Zentoria::ForQuest
