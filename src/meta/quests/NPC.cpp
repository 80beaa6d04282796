/*
 * Derives the state of a quest giver from QuestManager and shows the matching mark. After loading,
 * Init looks up the chain for this type and settles on a state; from then on the player's visits
 * and the events of the followed quest move it forward. State changes go through SetState, which
 * keeps the marks in step.
 */
#include "meta/quests/NPC.h"

#include "economy/interaction/InteractionPlace.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestViewManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::ForQuest {

void NPC::Init() {
    if (_isInit) {
        return;
    }
    _interactionPlace->Init({this, &NPC::OnPlayerEnter}, {this, &NPC::OnPlayerExit});
    _questIDList = QuestManager::GetNpcQuestList(_type);
    // An empty chain counts as finished, and the return guards front and back below, which need at
    // least one element.
    if (_questIDList.empty()) {
        OnCompletedLastQuest();
        return;
    }
    _headQuestID = _questIDList.front();
    _tailQuestID = _questIDList.back();
    // The order matters: a completed tail settles the whole chain before the head is asked whether
    // it can be handed out.
    if (QuestManager::IsQuestCompleted(_tailQuestID)) {
        OnCompletedLastQuest();
        return;
    }
    if (QuestManager::IsQuestAddable(_headQuestID)) {
        OnReadyQuest();
        return;
    }

    // Takes the first active quest in chain order. If there is none, the state stays Unknown and
    // no mark is set.
    if (const auto active = std::ranges::find_if(_questIDList, &QuestManager::IsQuestInActive);
        active != _questIDList.end()) {
        Follow(QuestManager::GetActiveQuestInstance(*active));
        // Read directly, because the quest may have been achieved before this object subscribed to
        // its events.
        SetState(_instance->IsAchieved() ? E_QuestProgressState::Achieved : E_QuestProgressState::Active);
    }
    _isInit = true;
    Log::Info("{0} {1}  Quest - {2} ~ {3}", "NPC", _type, _headQuestID, _tailQuestID);
}

void NPC::OnPlayerEnter() {
    if (_state == E_QuestProgressState::Ready) {
        if (QuestInstancePtr received = QuestManager::ReceiveQuest(_headQuestID)) {
            Follow(std::move(received));
            QuestViewManager::ShowQuestPopup(_instance->ID());
        }
        // Leaving Ready means that the next visit does not ask for the head quest again.
        OnActivatedQuest();
    } else if (_isRepeatlyShowQuestPopup && _instance && _state != E_QuestProgressState::Completed) {
        QuestViewManager::ShowQuestPopup(_instance->ID());
    }
}

void NPC::OnPlayerExit() {
    QuestViewManager::HideQuestPopup();
}

void NPC::OnAchievedQuest(const QuestInstancePtr& instance) {
    if (instance != _instance) {
        Log::Error("[NPC - OnAchievedQuest] 현재 가지고있는 instance와 다른 instance의 Achieve이벤트가 불렸습니다.");
    } else if (_state != E_QuestProgressState::Completed) {  // A quest that completes by itself is heard of in reverse.
        SetState(E_QuestProgressState::Achieved);
    }
}

void NPC::OnQuestCompleted() {
    if (!_instance) {
        Log::Error("{0} {1}에서 완성할 인스턴스가 없습니다.", "NPC", _type);
    } else if (_instance->NextID() < 0) {
        OnCompletedLastQuest();
    }
}

void NPC::UpdateQuestMarkVisible() {
    const auto show = [this](Node* mark, E_QuestProgressState itsState) {
        if (mark != nullptr) {
            mark->SetActive(_state == itsState);
        }
    };
    // Each mark stands for a different state, so at most one is lit; Unknown and Completed light
    // none.
    show(_mark_BeforeReceived, E_QuestProgressState::Ready);
    show(_mark_ReceivedButNotComplete, E_QuestProgressState::Active);
    show(_mark_Completed, E_QuestProgressState::Achieved);
}

void NPC::OnEnable() {
    StartRoutine(Co_InitOnceLoaded());
}

Routine NPC::Co_InitOnceLoaded() {
    // The quest state is read only after the game has loaded, however early the object is enabled.
    co_await WaitUntil(&GameStarter::LoadFinished);
    Init();
}

void NPC::Follow(QuestInstancePtr instance) {
    _instance = std::move(instance);
    _instance->OnAchieve += {this, &NPC::OnAchievedQuest};
    _instance->OnComplete += {this, &NPC::OnQuestCompleted};
}

void NPC::SetState(E_QuestProgressState state) {
    _state = state;
    UpdateQuestMarkVisible();
}

}  // namespace Zentoria::ForQuest
