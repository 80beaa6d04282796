/*
 * Fills a popup from one quest instance and passes a confirmed completion on to the quest manager.
 * Show copies the id, condition count and achieved state out of the instance, and the button
 * handler decides from those copies. Init leaves the node inactive, Show activates it, and each
 * button press ends in Hide.
 */
#include "meta/quests/QuestPopupView.h"

#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "meta/quests/QuestManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForQuest {

void QuestPopupView::Init() {
    _rectMain->SetOffsets({}, {});
    GetNode().SetActive(false);
}

void QuestPopupView::Release() {
    _questInstance.reset();
    GetNode().Destroy();
}

void QuestPopupView::Show(Callback<> /*onClose*/, ViewArgs datas) {
    const auto* given = datas.Get<QuestInstancePtr>(0);
    // A missing argument and an empty pointer are both refused before any field or widget changes,
    // so the popup stays as it was.
    if (given == nullptr || !*given) {
        Log::Error("[QuestPopupView]RefreshData 파라미터 에러");
        return;
    }
    _questInstance = *given;
    const QuestInstance& quest = *_questInstance;
    _questID = quest.ID();
    _conditionValue = quest.Condition_Count();
    _achieved = quest.IsAchieved();

    GetNode().SetActive(true);
    TMP_Content_Title->SetText(quest.Title());
    TMP_Content_Desc->SetText(quest.GetDescText_FilledWithConditions());
    IMG_QuestIcon_Cond->SetSprite(quest.ConditionTypeIcon());
    TMP_CondCount->SetText(fmt::format("X{0}", _conditionValue));
    _progressView->SetProgress(quest.progressionRate());
    _progressView->SetText(fmt::format("{0}/{1}", quest.Progression(), _conditionValue));

    // A null reward icon stands for a quest without a reward. The reward widgets then keep their
    // old content, but the nodes are switched off.
    const bool hasReward = quest.RewardTypeIcon() != nullptr;
    _GO_Arrow->SetActive(hasReward);
    _GO_Reward->SetActive(hasReward);
    if (hasReward) {
        IMG_QuestIcon_Reward->SetSprite(quest.RewardTypeIcon());
        TMP_RewardCount->SetText(fmt::format("X{0}", quest.Reward_Count()));
    }
    TMP_Confirm->SetText(_achieved ? "Complete" : "OK");
    SoundManager::PlaySfx(SoundData::UI_Page);
}

void QuestPopupView::Hide() {
    // The check keeps a repeated call from playing the close sound again.
    if (GetNode().IsActiveSelf()) {
        _questInstance.reset();
        SoundManager::PlaySfx(SoundData::UI_Close);
        GetNode().SetActive(false);
    }
}

void QuestPopupView::OnButtonEvent(Button& button) {
    // Confirming an unfinished quest only closes the popup, as the other buttons do.
    if (&button == BTN_Confirm && _achieved) {
        QuestManager::TryCompleteQuest(_questID, IMG_QuestIcon_Reward->GetNode().Position());
    }
    Hide();
}

}  // namespace Zentoria::ForQuest
