#pragma once

#include <vector>

#include "meta/quests/E_NpcType.h"
#include "meta/quests/QuestInstance.h"

namespace Zentoria::ArcadeWorld::Interaction {
class InteractionPlace;
}

namespace Zentoria::ForQuest {

/// Somebody who gives a chain of quests to the hunter who walks up to them. It saves nothing of its own: its state
/// follows from the quest system's.
class NPC : public BehaviourBase {
public:
    enum class E_QuestProgressState { Unknown, Ready, Active, Achieved, Completed };

    void Init();
    E_QuestProgressState State() const { return _state; }

    void OnPlayerEnter();
    static void OnPlayerExit();

    void OnReadyQuest() { SetState(E_QuestProgressState::Ready); }
    void OnActivatedQuest() { SetState(E_QuestProgressState::Active); }
    void OnAchievedQuest(const QuestInstancePtr& instance);
    void OnQuestCompleted();
    void OnCompletedLastQuest() { SetState(E_QuestProgressState::Completed); }
    void UpdateQuestMarkVisible();

    // Set by the template. The marks are optional.
    E_NpcType _type = E_NpcType::Unknown;
    Ref<InteractionPlace> _interactionPlace;
    Ref<Node> _mark_BeforeReceived;
    Ref<Node> _mark_ReceivedButNotComplete;
    Ref<Node> _mark_Completed;
    bool _isRepeatlyShowQuestPopup = false;  ///< Opens the popup at every visit while the quest runs.

private:
    void OnEnable() override;

    Routine Co_InitOnceLoaded();
    void Follow(QuestInstancePtr instance);
    void SetState(E_QuestProgressState state);

    std::vector<int> _questIDList;
    int _headQuestID = -1;
    int _tailQuestID = -1;
    QuestInstancePtr _instance;
    E_QuestProgressState _state = E_QuestProgressState::Unknown;
    bool _isInit = false;
};

/// The soldier's figure.
class NPC_Soldier : public BehaviourBase {
public:
    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
};

}  // namespace Zentoria::ForQuest
