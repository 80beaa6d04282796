/*
 * Turns a static quest row and a count into a live quest that tracks its own progress. Game events
 * enter through OnUpdateEventCount, which filters them and hands a new count to SetProgression.
 * That raises OnProgress and then calls TryAchieve, which leads to Achieve and OnAchieve once the
 * target is met. Achieving and completing are separate steps: QuestManager listens to OnAchieve
 * and takes care of the reward, the removal and the next quest. The icons and the description come
 * from the same row.
 */
#include "meta/quests/QuestInstance.h"

#include "data/statics/BuildingData.h"
#include "data/statics/EnemyData.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"
#include "foundation/text/LogClassPrinter.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::ForQuest {

namespace {

/// Passes the icon on, and says so when there is none.
template <class... Args>
SpritePtr Expect(SpritePtr icon, fmt::format_string<Args...> complaint, Args&&... args) {
    // A null icon is reported and then returned as it is, so callers still have to cope with null.
    static const LogClassPrinter printer("QuestInstance", "#ffd700");
    if (!icon) {
        printer.Warning("SetData", fmt::format(complaint, std::forward<Args>(args)...));
    }
    return icon;
}

SpritePtr ItemIcon(int itemType) {
    return CacheResourceManager::Instance().GetCurrencyIcon(static_cast<E_StackableItemType>(itemType));
}

SpritePtr ConditionIcon(const QuestData& quest) {
    const int param = quest.Condition_Param;
    if (quest.Condition_Type_Enum == E_GlobalEventType::Collect_SpecificObject) {
        return Expect(ItemIcon(param),
                      "ConditionTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다. _data.Condition_Param={0}", param);
    }
    if (quest.Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy) {
        const auto* enemy = DataBase::Require<EnemyData>(param);
        return enemy != nullptr ? CacheResourceManager::Instance().GetEnemyIcon("Face_" + enemy->key) : nullptr;
    }
    const std::string path = fmt::format("Quest/Icon/{}", quest.Condition_Type_Enum);
    return Expect(Sprite::Load(path), "ConditionTypeIcon - 경로({})가 유효하지 않습니다.", path);
}

SpritePtr RewardIcon(const QuestData& quest) {
    const int param = quest.Reward_Param;
    // Stays null when the weapon row is missing or the stone index is out of range; both cases
    // then reach the shared complaint at the end. A type that the switch doesn't list gives null
    // without a complaint.
    SpritePtr icon;
    switch (quest.Reward_Type_Enum) {
        case E_ItemType::StackableItem:
            return Expect(ItemIcon(param),
                          "RewardTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다. _data.Condition_Param={0}",
                          param);
        case E_ItemType::Exp:
            return Expect(
                ItemIcon(Enum::ToInt(E_StackableItemType::Stackable_Exp)),
                "RewardTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다. E_StackableItemType.Stackable_Exp");
        case E_ItemType::Weapon:
            if (const WeaponData* weapon = WeaponData::Get(param)) {
                icon = Sprite::Load("Weapon/Icons_Face/" + weapon->IconSprite);
            }
            break;
        case E_ItemType::PowerStone:
            // With 4 stones, 0 to 3 pick an icon, while -1 and 4 leave it null.
            if (const auto& stones = SO_ConfigData::Instance().UIIcon_PowerStones;
                param >= 0 && param < std::ssize(stones)) {
                icon = stones[param];
            }
            break;
        default: return nullptr;
    }
    return Expect(icon,
                  "RewardTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다. _data.Reward_Type_Enum={0}, "
                  "_data.Condition_Param={1}",
                  quest.Reward_Type_Enum, param);
}

}  // namespace

// Keeps a pointer to the row, so the row must outlive the quest. One restored at 10 of 10 starts
// achieved, and TryAchieve then returns false instead of raising OnAchieve again.
QuestInstance::QuestInstance(const QuestData& data, std::int64_t progression)
    : _data(&data),
      _progression(progression),
      _isAchieved(progression >= data.Condition_Value),
      _condtionTypeIcon(ConditionIcon(data)),
      _rewardTypeIcon(RewardIcon(data)) {}

std::string QuestInstance::GetDescText_FilledWithConditions() const {
    // The first placeholder takes the target, not the progress. If the building or enemy row is
    // missing, the raw text goes back with its placeholders unfilled.
    std::string text = Strings::Replace(Desc(), "{0}", std::to_string(Condition_Count()));
    if (Condition_Type() == E_GlobalEventType::Build_SpecificBuilding) {
        if (const auto* building = DataBase::Get<BuildingData>(Condition_Param())) {
            return Strings::Replace(text, "{1}", building->Name);
        }
        Log::Error("[QuestPanelView] building 데이터가 없습니다! : questID={0}, buildingID={1}, Type={2}", ID(),
                   Condition_Param(), Condition_Type());
        return Desc();
    }
    if (Condition_Type() == E_GlobalEventType::Kill_SpecificEnemy) {
        if (const auto* enemy = DataBase::Get<EnemyData>(Condition_Param())) {
            return Strings::Replace(text, "{1}", enemy->Name);
        }
        Log::Error("[QuestPanelView] enemy 데이터가 없습니다! : questID={0}, enemyID={1}, Type={2}", ID(),
                   Condition_Param(), Condition_Type());
        return Desc();
    }
    return text;
}

void QuestInstance::OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param) {
    // A quest that has reached its target ignores further events, so they neither move the count
    // nor reserve a save.
    if (type == Condition_Type() && param.EventParam() == Condition_Param() && _progression < Condition_Count()) {
        // With progress 3, a last increase of 2 and a running total of 40, an accumulating quest
        // jumps to 40 and the others go to 5.
        SetProgression(_data->Accumulate ? param.AccumulatedCount()
                                         : Saturating::Add(_progression, param.LastIncreasedCount()));
        if (GlobalEventManager::IsFrequent(type)) {
            QuestManager::ReserveLoosySave();
        } else {
            QuestManager::ReserveSave();
        }
    }
}

void QuestInstance::SetProgression(std::int64_t progression) {
    _progression = progression;
    // The field is set first, so listeners that read Progression() see the new count, and they
    // hear of it before OnAchieve.
    OnProgress(progression);
    TryAchieve();
}

bool QuestInstance::TryAchieve() {
    if (_isAchieved || _progression < Condition_Count()) {
        return false;
    }
    Achieve();
    return true;
}

void QuestInstance::Achieve() {
    const QuestInstancePtr self = shared_from_this();  // Completing it at once takes it out of the manager.
    Log::Info("[{0}] {1}의 퀘스트 완료쳐리 시작합니다", "QuestManager", ID());
    // A forced achievement lifts the count to the target. Complete tests the count, and so does
    // the constructor after a reload, so both depend on this.
    if (_progression < Condition_Count()) {
        _progression = Condition_Count();
        OnProgress(_progression);
    }
    OnBoardingManager::SetOnBoardingStep(_data->CondFinishedOnboarding);
    // Must be set before OnAchieve: a quest that completes immediately is completed inside that
    // event, and QuestManager::TryCompleteQuest refuses one that isn't achieved.
    _isAchieved = true;
    OnAchieve(self);
    // What achieved it may never happen again, and is being saved now.
    QuestManager::ReserveSave();
    Log::Info("[{0}] {1}의 퀘스트 완료쳐리 종료합니다", "QuestManager", ID());
}

void QuestInstance::Complete() {
    if (_progression >= Condition_Count()) {
        OnComplete();
    }
}

}  // namespace Zentoria::ForQuest
