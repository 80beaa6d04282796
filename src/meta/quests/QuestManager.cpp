/*
 * Runs the life of a quest from receipt to reward, on static state shared by the whole game.
 * ReceiveQuest adds an instance, UpdateEventCount feeds it, and its OnAchieve leads back to
 * OnAchievedQuestInstance. CompleteQuest then pays, records and removes it and receives the next
 * in the chain, so several quests can pass through in one nested call. Active quests are held
 * twice, by id and by condition type, and AddQuestInstance and RemoveQuestInstance keep the two in
 * step. Init must find the save data first, since without it nothing is stored.
 */
#include "meta/quests/QuestManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/statics/EnemyData.h"
#include "data/statics/NpcData.h"
#include "data/statics/RemoteConfig.h"
#include "economy/buildings/BuildingController.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/Strings.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/ExpHUD.h"
#include "meta/quests/QuestViewManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForQuest {

namespace {

constexpr std::string_view Tag = "QuestManager";
constexpr int EndOfChain = -1;
// Keeps the camera keys for one building apart: building 12 uses key 12 when its quest is received
// and 1012 when the player asks to see it.
constexpr int FocusKeyOffset = 1000;

/// Holds the game still while the camera shows the target. The stop outlasts the trip, and ends with it.
void ShowTarget(int key, Node& target, float stopSeconds, Ref<EnemySpawnGroup> group = {}) {
    constexpr float dwellSeconds = 1.0f;
    // Captures copies, because the camera is handed this to run later and the parameters may be
    // gone by then.
    const auto start = [stopSeconds, group] {
        if (group) {
            group->ShowFocusFX();
        }
        TimeManager::StartStopMotion(stopSeconds);
    };
    CameraManager::ReserveFocusCamera(key, &target, dwellSeconds, start, {}, &TimeManager::EndStopMotion);
}

bool IsAboutBuilding(const QuestData& quest) {
    return quest.Condition_Type_Enum == E_GlobalEventType::Build_SpecificBuilding ||
           quest.Condition_Type_Enum == E_GlobalEventType::Build_SpecificBuilding_LevelUp;
}

void ShowBuilding(const QuestData& quest, int key, float stopSeconds) {
    if (const BuildingController* building = WorldManager::Instance().GetBuildingController(quest.Condition_Param)) {
        ShowTarget(key, building->BuildingTransform(), stopSeconds);
    }
}

bool TryShowEnemies(const QuestData& quest) {
    EnemySpawnGroup* group = quest.Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy
                                 ? WorldManager::Instance().FindEnemySpawnGroup(quest.Condition_Param)
                                 : nullptr;
    if (group != nullptr) {
        ShowTarget(quest.id + FocusKeyOffset, group->GetNode(), 5.0f, group);
    }
    return group != nullptr;
}

// A zero position leaves the spread point as it was. Weapons have no use for the position.
void PayReward(const QuestData& quest, Vec3 spreadPos) {
    if (quest.Reward_Type_Enum == E_ItemType::StackableItem) {
        const auto type = static_cast<E_StackableItemType>(quest.Reward_Param);
        if (!Math::IsZero(spreadPos)) {
            StackableItemHelper::SetSpreadPoint_FromUI(type, spreadPos);
        }
        UserCurrencyManager::AddStackableItem(type, quest.Reward_Value);
    } else if (quest.Reward_Type_Enum == E_ItemType::Weapon) {
        WeaponManager::AcquireWeapon(quest.Reward_Param, /*isRandomDPS=*/true, /*isBonusOptions=*/true);
    } else if (quest.Reward_Type_Enum == E_ItemType::Exp) {
        // The absorb effect is switched on for this gain and off right after it, so later gains of
        // experience don't inherit it.
        ExpHUD::SetUseAbsorbFx(true);
        if (!Math::IsZero(spreadPos)) {
            ExpHUD::SetSpreadPoint(spreadPos);
        }
        UserCurrencyManager::AddExp(quest.Reward_Value);
        ExpHUD::SetUseAbsorbFx(false);
    }
}

}  // namespace

// Can be called again: once it has succeeded it returns at once, and after a failure the flag is
// still down, so the next call tries afresh.
bool QuestManager::Init() {
    if (_isInit) {
        return true;
    }
    _saveData = SaveDataManager::GetData<SaveData_Quest>();
    if (!_saveData) {
        Log::Error("[QuestManager - OnInit] ManagedData is null !");
        return false;
    }
    for (const auto& [id, progression] : _saveData->ActiveQuests) {
        // Release leaves the active quests in place, so a later Init must skip the ids already
        // held, or they would enter the type lists twice. Saved ids without a row are dropped.
        if (const QuestData* row = QuestData::Get(id); row != nullptr && !IsQuestInActive(id)) {
            AddQuestInstance(*row, progression);
        }
    }

    MainQuestBossIDList.clear();
    // The position in this list is the boss index under which clears are saved, so reordering the
    // setting changes which boss a saved clear belongs to. A key without a row takes no index: if
    // the second of three is missing, the third gets index 1.
    for (const auto key :
         Strings::Split(StringExtension::RemoteConfigToString(RemoteConfig::MainQuestBossEnemies), ',')) {
        if (const auto* boss = DataBase::Require<EnemyData>(Strings::Trim(key))) {
            MainQuestBossIDList.push_back(boss->id);
        }
    }
    _mainQuestCount = static_cast<int>(MainQuestBossIDList.size());
    _isInit = true;
    return true;
}

void QuestManager::Release() {
    _saveData.reset();
    _isInit = false;
}

void QuestManager::ReserveSave() {
    // The live counts are copied into the save data first; without that copy the save would hold
    // old progress.
    if (StoreActiveQuests()) {
        _saveData->ReserveSave();
    }
}

void QuestManager::ReserveLoosySave() {
    if (StoreActiveQuests()) {
        _saveData->ReserveLoosySave();
    }
}

// The checks run before anything is added, so a repeated request has no side effects: a completed
// quest gives null and an active one gives the existing instance.
QuestInstancePtr QuestManager::ReceiveQuest(int questId) {
    const auto* row = DataBase::Get<QuestData>(questId);
    if (row == nullptr) {
        Log::Error("[{0}] id: {1}에 대한 퀘스트가 존재하지 않습니다.", Tag, questId);
        return nullptr;
    }
    if (IsQuestCompleted(questId)) {
        Log::Warning("[{0}] id: {1} 완료된 퀘스트가 요청되었습니다.", Tag, questId);
        return nullptr;
    }
    if (IsQuestInActive(questId)) {
        Log::Warning("[{0}] id: {1}에 대한 퀘스트가 중복 요청되었습니다.", Tag, questId);
        return GetActiveQuestInstance(questId);
    }

    Log::Info("[{}] Received quest {}", Tag, questId);
    QuestInstancePtr quest = AddQuestInstance(*row, 0);
    FocusCameraToQuest(row);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Quest_Receive, 1, questId);
    // A quest is received only once, so a count lost in a crash would strand the quest that asks for it.
    GlobalEventManager::ReserveSave();
    OnBoardingManager::SetOnBoardingStep(row->StartOnboarding);
    // Counts what happened before the quest was received. With a target of 30 and 40 kills on
    // record, SetProgression achieves it here, and an immediate one is completed and removed as
    // well. The caller can therefore get back a quest that is no longer active.
    if (row->Accumulate) {
        quest->SetProgression(
            GlobalEventManager::GetEventAccumulativeCount(row->Condition_Type_Enum, row->Condition_Param));
    }
    AnalyticsHelper::SendFunnel_Start(fmt::format("Quest Start:{0}", questId));
    // The second test keeps a quest achieved just above from being achieved twice.
    if (CheckFreePassCondition(row->Condition_Type_Enum) && !quest->IsAchieved()) {
        quest->Achieve();
    }
    ReserveSave();
    return quest;
}

void QuestManager::UpdateEventCount(E_GlobalEventType type, const IEventParam& param) {
    // Boss clears are tracked apart from quests, so a boss counts even when no active quest asks
    // for it.
    if (type == E_GlobalEventType::Kill_SpecificEnemy && _isInit) {
        CheckMainQuestBoss(param.EventParam());
        WorldManager::Instance().UpdateUnlockedStage_EnemyKill(type, param);
    }
    // Holds on to the list as it was when the event came. If this event completes quest A and
    // hands out B with the same condition, B is not in the held list and gets nothing from this
    // walk.
    if (const auto waiting = _activeQuestInstance_Type.ValueOr(type)) {
        for (auto quest = waiting->rbegin(); quest != waiting->rend(); ++quest) {
            // A quest later in the walk may have been removed by one handled before it.
            if (IsQuestInActive((*quest)->ID())) {
                (*quest)->OnUpdateEventCount(type, param);
            }
        }
    }
}

bool QuestManager::TryCompleteQuest(const QuestInstancePtr& instance, Vec3 rewardSpreadPos) {
    if (!instance || !instance->IsAchieved()) {
        return false;
    }
    // A quest already on the completed list is still taken out of the active ones, but without a
    // second reward.
    const bool again = IsQuestCompleted(instance->ID());
    if (again) {
        Log::Warning(
            "[{0}] id: 이미 클리어 한 퀘스트를 다시 클리어 요청합니다. 보상 안주고 강제 해결처리 합니다. : ID={1}", Tag,
            instance->ID());
    }
    CompleteQuest(instance, rewardSpreadPos, !again);
    return true;
}

bool QuestManager::TryCompleteQuest(int questId, Vec3 rewardSpreadPos) {
    return TryCompleteQuest(GetActiveQuestInstance(questId), rewardSpreadPos);
}

// A view into the save data, not a copy. Completing a quest appends to that storage and may move
// it, so don't keep the span across such a call. Without save data it is empty, and
// IsQuestCompleted is then false.
std::span<const int> QuestManager::CompletedQuestList() {
    return _saveData ? std::span<const int>(_saveData->CompletedQuests) : std::span<const int>();
}

bool QuestManager::IsQuestCompleted(int id) {
    return std::ranges::count(CompletedQuestList(), id) > 0;
}

int QuestManager::GetActiveQuestId(E_QuestType type) {
    const int id = type == E_QuestType::Main ? _questMainId : (type == E_QuestType::Sub ? _questSubId : 0);
    // The remembered id isn't cleared when its quest is removed, so it must be checked against the
    // active quests.
    return IsQuestInActive(id) ? id : 0;
}

std::vector<int> QuestManager::GetNpcQuestList(E_NpcType npcType) {
    constexpr std::size_t mostLinks = 1001;
    if (npcType == E_NpcType::Unknown) {
        Log::Error("[{0}.GetNpcQuestList] 잘못된 NPC Type 입니다. npcType={1} ", Tag, npcType);
        return {};
    }
    const NpcData* npc = NpcData::Get(Enum::ToInt(npcType));
    std::vector<int> chain;
    for (const QuestData* quest = npc != nullptr ? QuestData::Get(npc->Quest_Head_Id) : nullptr; quest != nullptr;
         quest = QuestData::Get(quest->Next_Id)) {
        chain.push_back(quest->id);
        if (quest->Next_Id == EndOfChain) {
            break;
        }
        // Stops a chain that loops back on itself. The list then holds 1002 ids, repeats included,
        // and is still returned.
        if (chain.size() > mostLinks) {
            Log::Error(
                "[QuestManager.GetNpcQuestList] 퀘스트에 무한 순환이 확인되었습니다!(1000회) : QuestID={0}, NextID={1}",
                quest->id, quest->Next_Id);
            break;
        }
    }
    return chain;
}

void QuestManager::AddFreePassCondition(E_GlobalEventType type) {
    // The type is registered before the walk. Achieving a quest may hand out a next one with the
    // same condition, which isn't in the held list; ReceiveQuest finds the pass and achieves it
    // there.
    if (!CheckFreePassCondition(type)) {
        _freePassCondition.push_back(type);
    }
    if (const auto waiting = _activeQuestInstance_Type.ValueOr(type)) {
        for (const QuestInstancePtr& quest : *waiting) {
            if (!quest->IsAchieved()) {
                quest->Achieve();
            }
        }
    }
}

bool QuestManager::CheckFreePassCondition(E_GlobalEventType type) {
    return std::ranges::count(_freePassCondition, type) > 0;
}

void QuestManager::FocusCameraToQuest(const QuestData* row) {
    if (row != nullptr && IsAboutBuilding(*row)) {
        ShowBuilding(*row, row->Condition_Param, 2.0f);
    } else if (row != nullptr) {
        TryShowEnemies(*row);
    }
}

bool QuestManager::FocusCameraOnRequest(const QuestData& row) {
    if (!IsAboutBuilding(row)) {
        return TryShowEnemies(row);
    }
    ShowBuilding(row, row.Condition_Param + FocusKeyOffset, 5.0f);
    return true;
}

bool QuestManager::IsMainQuestCleared(int bossIndex) {
    return _saveData && _saveData->MainQuestClears.ValueOr(bossIndex);
}

int QuestManager::GetMainQuestClearCount() {
    int count = 0;
    for (int boss = 0; boss < _mainQuestCount; ++boss) {
        count += IsMainQuestCleared(boss) ? 1 : 0;
    }
    return count;
}

float QuestManager::GetMainQuestClearRate() {
    // The lower bound of 1 avoids dividing by zero: with no bosses the rate is 0, and with 2 of 3
    // cleared it is about 0.67.
    return static_cast<float>(GetMainQuestClearCount()) / static_cast<float>(std::max(_mainQuestCount, 1));
}

void QuestManager::CheatCompleteUntil(int questMainId) {
    // Completing a main quest receives the next, and AddQuestInstance moves _questMainId on to it.
    // At the end of the chain the id stays but is no longer active, which ends the loop.
    while (_questMainId != questMainId && IsQuestInActive(_questMainId)) {
        const QuestInstancePtr quest = GetActiveQuestInstance(_questMainId);
        quest->Achieve();
        // An immediate quest was already completed inside Achieve; a second call would run
        // CompleteQuest on it again.
        if (!quest->Data().ImmediatelyComplete) {
            TryCompleteQuest(quest);
        }
    }
}

QuestInstancePtr QuestManager::AddQuestInstance(const QuestData& data, std::int64_t progression) {
    auto quest = std::make_shared<QuestInstance>(data, progression);
    _activeQuestInstance.Set(data.id, quest);
    if (data.Quest_Type_Enum == E_QuestType::Main) {
        _questMainId = data.id;
    } else if (data.Quest_Type_Enum == E_QuestType::Sub) {
        _questSubId = data.id;
    }

    auto& waiting = _activeQuestInstance_Type[data.Condition_Type_Enum];
    // Copies the list, adds to the copy and swaps it in, so a walk in UpdateEventCount keeps its
    // own list intact. The entry may be null, for a new type or one whose last quest has left.
    auto longer = waiting ? *waiting : std::vector<QuestInstancePtr>();
    longer.push_back(quest);
    waiting = std::make_shared<const std::vector<QuestInstancePtr>>(std::move(longer));

    // Connected before the announcement, so an achievement set off by a listener is already
    // handled.
    quest->OnAchieve += &OnAchievedQuestInstance;
    OnActiveQuestAdded(quest);
    return quest;
}

void QuestManager::RemoveQuestInstance(int id) {
    // This reference keeps the quest alive for the listeners after both collections have let go of
    // it.
    const QuestInstancePtr quest = GetActiveQuestInstance(id);
    if (!quest) {
        Log::Info("[{}] Quest {} is not active and cannot be removed", Tag, id);
        return;
    }
    _activeQuestInstance.Remove(id);
    auto& waiting = _activeQuestInstance_Type.At(quest->Condition_Type());
    auto shorter = *waiting;
    std::erase(shorter, quest);
    waiting = shorter.empty() ? nullptr : std::make_shared<const std::vector<QuestInstancePtr>>(std::move(shorter));

    OnActiveQuestRemoved(quest);
    Log::Info("[{}] Removed quest {}", Tag, id);
}

void QuestManager::OnAchievedQuestInstance(const QuestInstancePtr& instance) {
    if (!IsQuestInActive(instance->ID())) {
        Log::Warning(
            "[QuestManager - OnAchievedQuestInstance] 활성화 되지 않은 퀘스트 인스턴스가 Achieved 되었습니다.");
        return;
    }
    // Announced before completion, so listeners see the quest while it is still active.
    OnActiveQuestAchieved(instance);
    if (instance->Data().ImmediatelyComplete) {
        TryCompleteQuest(instance);
    }
}

void QuestManager::CompleteQuest(const QuestInstancePtr& instance, Vec3 rewardSpreadPos, bool giveReward) {
    const QuestData& row = instance->Data();
    instance->Complete();
    if (giveReward) {
        PayReward(row, rewardSpreadPos);
    }
    // The id is recorded and the quest removed before the next is received. The check keeps a
    // repeated completion from listing the id twice.
    if (_saveData && !IsQuestCompleted(row.id)) {
        _saveData->CompletedQuests.push_back(row.id);
    }
    AnalyticsHelper::SendFunnel_End(fmt::format("Quest End:{0}", row.id));
    GlobalEventManager::AddEventCount(E_GlobalEventType::Quest_Finish);
    RemoveQuestInstance(row.id);
    // With a Next_Id of 6, quest 6 is received here; -1 ends the chain. The row is static data, so
    // it can still be read after the instance has been removed.
    if (row.Next_Id != EndOfChain) {
        ReceiveQuest(row.Next_Id);
    }
    ReserveSave();
    WorldManager::Instance().ReserveSave();
}

void QuestManager::CheckMainQuestBoss(int enemyId) {
    for (int boss = 0; boss < _mainQuestCount; ++boss) {
        if (MainQuestBossIDList[boss] == enemyId && !IsMainQuestCleared(boss)) {
            ClearMainQuest(boss);
            // One kill clears one entry, so a boss listed twice takes two kills.
            return;
        }
    }
}

void QuestManager::ClearMainQuest(int bossIndex) {
    if (_saveData) {
        // Set before the event, so listeners that ask for the clear count get the new one.
        _saveData->MainQuestClears.Set(bossIndex, true);
        OnMainQuestCleared(bossIndex);
        QuestViewManager::ShowMainQuestClearPopup(bossIndex);
        ReserveSave();
    }
}

bool QuestManager::StoreActiveQuests() {
    if (!_saveData) {
        return false;
    }
    // Rebuilt from nothing, so quests that have left the active list also leave the save. Just the
    // count is stored; whether a quest is achieved is worked out from it on load.
    _saveData->ActiveQuests.Clear();
    for (const auto& [id, quest] : _activeQuestInstance) {
        _saveData->ActiveQuests.Set(id, quest->Progression());
    }
    return true;
}

}  // namespace Zentoria::ForQuest
