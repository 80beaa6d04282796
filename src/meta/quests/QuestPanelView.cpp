/*
 * Shows the active quests on the lobby through a single panel that the list points at one quest at
 * a time. QuestPanelViewList listens to QuestManager and keeps the shown quests in order of
 * arrival, with the newest on the panel. QuestPanelView follows the OnProgress of its quest and
 * turns button presses into a completion, a camera trip or a popup. Init must come before Show,
 * which does nothing until then.
 */
#include "meta/quests/QuestPanelView.h"

#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "meta/lobby/ExpHUD.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestViewManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForQuest {

void QuestPanelView::Init() {
    if (!std::exchange(_isInit, true)) {
        Hide();
    }
}

void QuestPanelView::Show(const QuestInstancePtr& quest) {
    if (!_isInit) {
        return;
    }
    Follow(quest);
    _isShowing = true;
    // Must be cleared before RefreshProgression below, which ignores updates while it is set and
    // would leave the last quest's state on the panel.
    _isCompleted = false;
    _questId = quest->ID();
    _conditionValue = quest->Condition_Count();
    _orderPriority =
        quest->Quest_Type() == E_QuestType::Sub ? OrderPriority::Bottom_Priority : OrderPriority::Mid_Priority;

    GetNode().SetActive(true);
    GO_Frame_Completed->SetActive(false);
    TMP_Desc->SetText(quest->GetDescText_FilledWithConditions());
    IMG_QuestIcon->SetSprite(quest->ConditionTypeIcon());
    IMG_QuestIconCompleted->SetSprite(quest->ConditionTypeIcon());
    // OnProgress tells of later changes alone, so the present count is drawn by hand. A quest
    // achieved earlier shows its completed frame at once.
    RefreshProgression(quest->Progression());
    ExpHUD::SetSpreadPoint(RewardSpreadPos());
}

void QuestPanelView::Hide() {
    Follow(nullptr);
    _isShowing = false;
    GetNode().SetActive(false);
}

void QuestPanelView::RefreshProgression(std::int64_t progression) {
    if (_isCompleted) {
        return;
    }
    // At 3 of 10 the bar stands at 0.3 with the text 3/10; at 10 or more the completed frame takes
    // over.
    if (progression >= _conditionValue) {
        SetCompleted();
    } else if (_quest && _quest->Condition_Type() == E_GlobalEventType::Build_SpecificBuilding_LevelUp) {
        // Its count is a level, of which the player has some from the start.
        _progressView->SetProgress(0.0f);
        _progressView->SetText("0/1");
    } else {
        _progressView->SetProgress(static_cast<float>(progression) / static_cast<float>(_conditionValue));
        _progressView->SetText(fmt::format("{0}/{1}", progression, _conditionValue));
    }
}

void QuestPanelView::SetCompleted() {
    GO_Frame_Completed->SetActive(true);
    _progressView->SetProgress(0.0f);
    _isCompleted = true;
}

void QuestPanelView::OnButtonEvent(Button& button) {
    if (&button == BTN_Complete) {
        // Refused until the quest is achieved, and then no sound plays. On success the panel may
        // already show another quest when this returns.
        if (QuestManager::TryCompleteQuest(_questId, RewardSpreadPos())) {
            SoundManager::PlaySfx(SoundData::UI_Done);
            SoundManager::PlaySfx(SoundData::UI_Page);
        }
    } else if (&button == BTN_Progress && _isShowing && !QuestManager::FocusCameraOnRequest(_quest->Data())) {
        QuestViewManager::ShowQuestPopup(_questId);
    }
}

void QuestPanelView::Follow(const QuestInstancePtr& quest) {
    // Without this the former quest would go on drawing its progress on the panel.
    if (_quest) {
        _quest->OnProgress -= {this, &QuestPanelView::RefreshProgression};
    }
    _quest = quest;
    if (_quest) {
        _quest->OnProgress += {this, &QuestPanelView::RefreshProgression};
    }
}

void QuestPanelViewList::Init() {
    GetNode().SetActive(true);
    _questPanelView->Init();
    // Quests added before the list existed raised their event unheard, so they are taken from the
    // manager here.
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList()) {
        AddQuestPanel(quest);
    }
    QuestManager::OnActiveQuestAdded += {this, &QuestPanelViewList::AddQuestPanel};
    QuestManager::OnActiveQuestRemoved += {this, &QuestPanelViewList::RemoveQuestPanel};
}

void QuestPanelViewList::Release() {
    // The events are static and outlive this list, so it must leave them before its node is
    // destroyed.
    QuestManager::OnActiveQuestAdded -= {this, &QuestPanelViewList::AddQuestPanel};
    QuestManager::OnActiveQuestRemoved -= {this, &QuestPanelViewList::RemoveQuestPanel};
    GetNode().Destroy();
}

void QuestPanelViewList::AddQuestPanel(const QuestInstancePtr& quest) {
    if (quest->Quest_Type() == E_QuestType::MagicStone) {
        Log::Info("영혼석 타입의 퀘스트는 패널에 표시하지 않습니다.");
        return;
    }
    _waiting.push_back(quest);
    _questPanelView->GetNode().SetParent(_questPanelViewContainer, Node::Pose::KeepLocal);
    _questPanelView->Show(quest);
}

void QuestPanelViewList::RemoveQuestPanel(const QuestInstancePtr& quest) {
    // Quests that AddQuestPanel turned away aren't in the list, so their removal leaves the panel
    // alone.
    if (std::erase(_waiting, quest) == 0) {
        return;
    }
    _questPanelView->Hide();
    // With A and then B waiting, B is shown; removing B brings A back.
    if (!_waiting.empty()) {
        _questPanelView->Show(_waiting.back());
    }
}

}  // namespace Zentoria::ForQuest
