/*
 * Runs the countdown of a slot on the chest screen, and the button that stands for the next slot.
 * ChestManager decides when a chest is ready; the form's timer merely prompts the question, and
 * UpdateState then redraws from the shared status. Both widgets need a slot index from the
 * template before Init, and follow OnChangeMaxSlotCount until Release.
 */
#include "economy/chests/ChestRevealForm.h"

#include "data/currency/UserCurrencyManager.h"
#include "economy/chests/ChestTexts.h"
#include "economy/stackables/StackableItemHelper.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::Chest {

namespace {

bool HasSlotIndex(int slotIndex, const Node& form) {
    if (slotIndex < 0) {
        Log::Error("[ChestManagementView.Init] {} has no slot index ({})", form.Name(), slotIndex);
    }
    return slotIndex >= 0;
}

}  // namespace

void ChestRevealForm::Init() {
    if (_isInit || !HasSlotIndex(_slotIndex, GetNode())) {
        return;
    }
    // Keeps a second Init from adding the listeners twice. A form without a slot index does not
    // get this far.
    _isInit = true;
    _revealTimer.AddAlarmListener({this, &ChestRevealForm::CheckRevealCompleted});
    ChestManager::OnChangeMaxSlotCount += {this, &ChestRevealForm::UpdateVisible};
    UpdateVisible(ChestManager::UnlockedSlotCount());
}

void ChestRevealForm::Release() {
    _revealTimer.RemoveAllAlarmListener();
    ChestManager::OnChangeMaxSlotCount -= {this, &ChestRevealForm::UpdateVisible};
}

void ChestRevealForm::SetData(ChestStatusPtr status) {
    _chestStatus = std::move(status);
    if (_chestStatus) {
        IMG_Icon_Chest->SetSprite(ChestIcon(_chestStatus->ID_Chest));
    }
    UpdateState();
}

// Derives what is shown from _chestStatus alone, so it can be called after any change. Without a
// chest the icon, the countdown frame and the button are all hidden.
void ChestRevealForm::UpdateState() {
    IMG_Icon_Chest->GetNode().SetActive(_chestStatus && IMG_Icon_Chest->GetSprite());
    GO_Frame_Revealing->SetActive(IsRevealing());
    BTN_Frame_Completed->GetNode().SetActive(_chestStatus && !IsRevealing());
    if (IsRevealing()) {
        // A second more, so that the last one reads "1s".
        _revealTimer.StartTimer(std::max(SecondsUntil(_chestStatus->RevealFinishTimeTick), 0.0f) + 1.0f);
        TMP_RemainTime->SetText(RevealTimeText(_revealTimer.RemainTime()));
    } else {
        _revealTimer.Stop();
    }
}

// The timer's alarm. With 10 seconds left the timer starts at 11, so the finish time has normally
// passed when the manager is asked. If the chest is still revealing, UpdateState starts the timer
// again from the finish tick.
void ChestRevealForm::CheckRevealCompleted() {
    ChestManager::TryRevealCompleteChest_AtSlot(_slotIndex);
    UpdateState();
}

void ChestRevealForm::OnButtonEvent(Button& /*button*/) {
    if (ChestManager::TryGetReward_RevealedChest_AtSlot(_slotIndex)) {
        SetEmptySlot();
    }
}

// The timer advances by frame deltas while the finish time is a clock tick, so the timer may lag
// behind. Asking the manager and redrawing brings the two together.
void ChestRevealForm::OnEnable() {
    if (IsRevealing()) {
        CheckRevealCompleted();
    }
}

void ChestRevealForm::Update() {
    if (IsRevealing()) {
        TMP_RemainTime->SetText(RevealTimeText(_revealTimer.RemainTime()));
        _revealTimer.ElapsedTime(Time::Delta());
    }
}

void ChestSlotPurchaseButton::Init() {
    if (HasSlotIndex(_slotIndex, GetNode())) {
        IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(CostType));
        TMP_Price->SetText(std::to_string(CostAmount));
        ChestManager::OnChangeMaxSlotCount += {this, &ChestSlotPurchaseButton::UpdateVisible};
        UpdateVisible(ChestManager::UnlockedSlotCount());
    }
}

void ChestSlotPurchaseButton::Release() {
    ChestManager::OnChangeMaxSlotCount -= {this, &ChestSlotPurchaseButton::UpdateVisible};
}

// With 3 slots unlocked, the forms 0 to 2 are visible and the button with index 3 is chosen here.
// RefreshCost comes second because it hides the button again when there is no cost type.
void ChestSlotPurchaseButton::UpdateVisible(int unlockedCount) {
    BTN_Purchase->GetNode().SetActive(_slotIndex == unlockedCount);
    RefreshCost();
}

void ChestSlotPurchaseButton::RefreshCost() {
    if (CostType == E_StackableItemType::Unknown) {
        BTN_Purchase->GetNode().SetActive(false);
    } else {
        TMP_Price->SetColor(
            SO_ConfigData::Instance().PriceColor(UserCurrencyManager::CheckStackableItemEnough(CostType, CostAmount)));
    }
}

}  // namespace Zentoria::Chest
