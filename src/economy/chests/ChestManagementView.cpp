/*
 * Shows the player's chests slot by slot and keeps the forms in step with the chest manager while
 * the screen is open. Show takes a pointer to the manager's list, fills the forms and then
 * registers for the manager's events; Hide undoes this. The pointer is kept so that a return from
 * pause can refresh the forms from the current list.
 */
#include "economy/chests/ChestManagementView.h"

#include "data/statics/SoundData.h"
#include "economy/chests/ChestMiniShopView.h"
#include "economy/chests/ChestRevealForm.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::Chest {

void ChestManagementView::Init() {
    _rectMain->SetOffsets({}, {});
    GetNode().SetActive(false);
    std::ranges::for_each(_chestRevealFormList, &ChestRevealForm::Init);
    std::ranges::for_each(_chestSlotPurchaseSlotList, &ChestSlotPurchaseButton::Init);
}

void ChestManagementView::Release() {
    std::ranges::for_each(_chestRevealFormList, &ChestRevealForm::Release);
    std::ranges::for_each(_chestSlotPurchaseSlotList, &ChestSlotPurchaseButton::Release);
}

void ChestManagementView::Show(Callback<> onClose, ViewArgs datas) {
    // Both argument checks come before any change, so a refused call leaves the camera, the node
    // and the close event as they were.
    if (datas.Count() != 1) {
        Log::Error("[ChestManagementView]RefreshData 파라미터 개수 에러");
        return;
    }
    const auto* list = datas.Get<const ChestList*>(0);
    if (list == nullptr || *list == nullptr) {
        Log::Error("[ChestManagementView]RefreshData 파라미터1(List<ChestStatus>) 개수 에러");
        return;
    }
    CameraManager::SetIsWaitMove(true);
    _curChestStatusList = *list;
    GetNode().SetActive(true);
    OnClose += std::move(onClose);
    // Runs before registration, so on a first opening the chests completed here reach the forms
    // through SetData, not through the completion event.
    RefreshUI(*_curChestStatusList);
    ChestManager::RegistChestStatusView(*this);
    _chestMiniShopView->Show();
    StartRoutine(Co_ShowOnboarding());
    SoundManager::PlaySfx(SoundData::UI_Equip);
}

void ChestManagementView::Hide() {
    if (!GetNode().IsActiveSelf()) {
        return;
    }
    CameraManager::SetIsWaitMove(false);
    GetNode().SetActive(false);
    // The event is emptied before it is called, so each close callback runs once, and one that
    // opens the screen again does not lose its new callback.
    std::exchange(OnClose, {})();
    ChestManager::UnRegistChestStatusView(*this);
    SoundManager::PlaySfx(SoundData::UI_Close);
    if (OnBoardingManager::CurrentStep() == E_TutoProgress::UnlockChestSlot) {
        OnBoardingManager::Instance().HideUIArrow();
    }
}

void ChestManagementView::RefreshUI(const ChestList& list) {
    // Completion must come first, so that SetData reads the new states. Forms past the end of the
    // list are cleared: with 6 forms and 4 entries, forms 4 and 5 get null.
    ChestManager::TryRevealCompleteChest_AllSlot();
    for (std::size_t slot = 0; slot < _chestRevealFormList.size(); ++slot) {
        _chestRevealFormList[slot]->SetData(slot < list.size() ? list[slot] : nullptr);
    }
}

void ChestManagementView::OnAcquiredChest(const ChestStatusPtr& status) {
    _chestRevealFormList.at(status->SlotIndex)->SetData(status);
}

void ChestManagementView::OnPause(bool paused) {
    if (!paused && _curChestStatusList != nullptr) {
        RefreshUI(*_curChestStatusList);
    }
}

void ChestManagementView::UpdateForm(const ChestStatus& status) {
    // A chest in a slot without a form is ignored here, while OnAcquiredChest throws for one.
    if (status.SlotIndex < std::ssize(_chestRevealFormList)) {
        _chestRevealFormList[status.SlotIndex]->UpdateState();
    }
}

Routine ChestManagementView::Co_ShowOnboarding() {
    // The arrow is placed a frame after Show, from the button's position at that time. The step is
    // read after the wait, and the list needs at least two buttons.
    co_await NextFrame();
    if (constexpr auto step = E_TutoProgress::UnlockChestSlot; OnBoardingManager::CurrentStep() == step) {
        OnBoardingManager::Instance().SetUIArrow(step, _chestSlotPurchaseSlotList.at(1)->GetNode().Position());
    }
}

}  // namespace Zentoria::Chest
