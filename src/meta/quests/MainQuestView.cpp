/*
 * Shows how many main quests are cleared and can play the effect of a newly won stone on top. Show
 * and Hide also hold and release the camera's wait flag, so they belong in pairs.
 */
#include "meta/quests/MainQuestView.h"

#include "data/statics/SoundData.h"
#include "meta/quests/QuestManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForQuest {

void MainQuestView::Init() {
    _rectMain->SetOffsets({}, {});
    GetNode().SetActive(false);
}

void MainQuestView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    CameraManager::SetIsWaitMove(true);
    GetNode().SetActive(true);
    _stoneProgressView->SetProgress(QuestManager::GetMainQuestClearRate());
    _stoneProgressView->SetText(
        fmt::format("{0}/{1}", QuestManager::GetMainQuestClearCount(), QuestManager::MainQuestCount()));
    // The effects play on activation, so they are switched off here to let a later one start
    // afresh.
    for (Node* effect : _stoneAcquireFxList) {
        effect->SetActive(false);
    }
    SoundManager::PlaySfx(SoundData::UI_Page);
}

void MainQuestView::Hide() {
    // Without this check, hiding a closed view would play the sound again and clear a camera wait
    // that it does not hold.
    if (GetNode().IsActiveSelf()) {
        CameraManager::SetIsWaitMove(false);
        GetNode().SetActive(false);
        SoundManager::PlaySfx(SoundData::UI_Close);
    }
}

void MainQuestView::ShowWithMainQuestClearFX(int stoneIndex) {
    // Show has to come first, since it switches all the effects off.
    Show({}, {});
    ShowStoneAcquireFX(stoneIndex);
}

void MainQuestView::ShowStoneAcquireFX(int stoneIndex) {
    // With five effects in the list, indices 0 to 4 pass; others are logged and play nothing.
    if (stoneIndex < 0 || stoneIndex >= std::ssize(_stoneAcquireFxList)) {
        Log::Error(
            "[MainQuestView.ShowStoneAcquireFX] 게임에 없는 magicStone index 의 연출을 보여주려 합니다. stoneIndex={0}",
            stoneIndex);
        return;
    }
    _stoneAcquireFxList[stoneIndex]->SetActive(true);
    SoundManager::PlaySfx(SoundData::VictoryApplause, 0.5f);
}

}  // namespace Zentoria::ForQuest
