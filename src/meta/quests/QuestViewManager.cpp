/*
 * Routes quest requests to one of two views by quest type. Until Init has set the flag, requests
 * are logged as errors and dropped.
 */
#include "meta/quests/QuestViewManager.h"

#include "meta/quests/MainQuestView.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPopupView.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForQuest {

bool QuestViewManager::CheckInitialized() {
    if (!_isInit) {
        Log::Error("[QuestViewManager.CheckInitialized] 매니저가 초기화 되지 않은 상태에서 호출했습니다!");
    }
    return _isInit;
}

void QuestViewManager::ShowQuestPopup(int questId) {
    const QuestInstancePtr quest = QuestManager::GetActiveQuestInstance(questId);
    // The initialization check stands first so that its error is logged even when the quest is
    // missing too.
    if (!CheckInitialized() || !quest) {
        return;
    }
    if (quest->Quest_Type() == E_QuestType::MagicStone) {
        ViewManager::ShowView<MainQuestView>();
    } else {
        ViewManager::ShowView<QuestPopupView>({}, quest);
    }
}

void QuestViewManager::HideQuestPopup() {
    // Which view was opened is not recorded here, so both are hidden.
    if (CheckInitialized()) {
        ViewManager::HideView<MainQuestView>();
        ViewManager::HideView<QuestPopupView>();
    }
}

void QuestViewManager::ShowMainQuestClearPopup(int stoneIndex) {
    // An uninitialized manager and a missing view both end as null, and nothing is shown.
    if (auto* view = CheckInitialized() ? ViewManager::GetView<MainQuestView>() : nullptr) {
        view->ShowWithMainQuestClearFX(stoneIndex);
    }
}

}  // namespace Zentoria::ForQuest
