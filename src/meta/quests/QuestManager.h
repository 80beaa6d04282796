#pragma once

#include <vector>

#include "meta/quests/E_NpcType.h"
#include "meta/quests/QuestInstance.h"

namespace Zentoria::SaveData {
class SaveData_Quest;
}

namespace Zentoria::ForQuest {

/// Keeps the active quests, feeds them the game's events, pays their rewards and hands out the next of each chain.
/// It also remembers which of the story's bosses have been beaten.
class QuestManager {
public:
    static inline Event<const QuestInstancePtr&> OnActiveQuestAdded;
    static inline Event<const QuestInstancePtr&> OnActiveQuestAchieved;
    static inline Event<const QuestInstancePtr&> OnActiveQuestRemoved;
    static inline Event<int> OnMainQuestCleared;  ///< With the boss's index.

    /// The enemy ids of the story's bosses.
    static inline std::vector<int> MainQuestBossIDList;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }

    static void ReserveSave();
    static void ReserveLoosySave();

    /// The active quest, or null for an unknown or completed one.
    static QuestInstancePtr ReceiveQuest(int questId);
    static void UpdateEventCount(E_GlobalEventType type, const IEventParam& param);
    /// False unless it is achieved. The reward flies in from `rewardSpreadPos`, if that is not zero.
    static bool TryCompleteQuest(const QuestInstancePtr& instance, Vec3 rewardSpreadPos = {});
    static bool TryCompleteQuest(int questId, Vec3 rewardSpreadPos = {});

    static QuestInstancePtr GetActiveQuestInstance(int questId) { return _activeQuestInstance.ValueOr(questId); }
    static const OrderedMap<int, QuestInstancePtr>& ActiveQuestInstanceList() { return _activeQuestInstance; }
    static std::span<const int> CompletedQuestList();
    static bool IsQuestInActive(int id) { return _activeQuestInstance.Contains(id); }
    static bool IsQuestCompleted(int id);
    static bool IsQuestAddable(int id) { return !IsQuestCompleted(id) && !IsQuestInActive(id); }
    /// The latest `Main` or `Sub` quest while it is active; otherwise 0.
    static int GetActiveQuestId(E_QuestType type);
    /// The NPC's chain, from its first quest.
    static std::vector<int> GetNpcQuestList(E_NpcType npcType);

    // While a condition has a free pass, every quest that asks for it is achieved at once.
    static void AddFreePassCondition(E_GlobalEventType type);
    static void RemoveFreePassCondition(E_GlobalEventType type) { std::erase(_freePassCondition, type); }
    static void ClearFreePassCondition() { _freePassCondition.clear(); }
    static bool CheckFreePassCondition(E_GlobalEventType type);

    /// Shows the building or the enemies that the quest is about, if any. Takes null.
    static void FocusCameraToQuest(const QuestData* row);
    /// The same at the player's request. False when there is nothing to show.
    static bool FocusCameraOnRequest(const QuestData& row);
    /// While set, the camera ignores every request for a focus.
    static bool SkipCamera() { return _skipCamera; }
    static void SetSkipCamera(bool skip) { _skipCamera = skip; }

    static int MainQuestCount() { return _mainQuestCount; }
    static bool IsMainQuestCleared(int bossIndex);
    static int GetMainQuestClearCount();
    static float GetMainQuestClearRate();

    static void Cheat_CompleteAllActiveQuest() {}
    /// Completes main quests, with their rewards, until that one is active or the chain ends.
    static void CheatCompleteUntil(int questMainId);

private:
    static QuestInstancePtr AddQuestInstance(const QuestData& data, std::int64_t progression);
    static void RemoveQuestInstance(int id);
    static void OnAchievedQuestInstance(const QuestInstancePtr& instance);
    static void CompleteQuest(const QuestInstancePtr& instance, Vec3 rewardSpreadPos, bool giveReward);
    static void CheckMainQuestBoss(int enemyId);
    static void ClearMainQuest(int bossIndex);
    static bool StoreActiveQuests();

    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_Quest> _saveData;
    static inline OrderedMap<int, QuestInstancePtr> _activeQuestInstance;
    /// Each list is replaced, never changed, so a walk can hold on to it while quests come and go.
    static inline OrderedMap<E_GlobalEventType, std::shared_ptr<const std::vector<QuestInstancePtr>>>
        _activeQuestInstance_Type;
    static inline std::vector<E_GlobalEventType> _freePassCondition;
    static inline int _questMainId = 0;
    static inline int _questSubId = 0;
    static inline int _mainQuestCount = 3;
    static inline bool _skipCamera = false;
};

}  // namespace Zentoria::ForQuest
