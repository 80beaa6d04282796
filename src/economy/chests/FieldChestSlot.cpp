/*
 * Shows one stored chest and counts down to its opening. SetChestStatus empties the slot, places
 * the new chest and calls SyncRemainTime, which works out the time left from the clock. From there
 * Update runs the timer by frame time, and its alarm switches the slot to the ready mark. Init
 * must come first, because it hooks up that alarm.
 */
#include "economy/chests/FieldChestSlot.h"

#include "economy/chests/ChestTexts.h"
#include "economy/chests/FieldChest.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/Exrensions.h"

namespace Zentoria::ForBuilding {

namespace {

constexpr float FlightSeconds = 0.5f;
constexpr float TextRefreshSeconds = 0.2f;

}  // namespace

void FieldChestSlot::Init() {
    ClearSlot();
    _chestOpenRemainTimer.AddAlarmListener({this, &FieldChestSlot::ShowFinishedRevealUI});
}

void FieldChestSlot::Release() {
    ClearSlot();
    _chestOpenRemainTimer.RemoveAllAlarmListener();
}

// The ready mark is not switched off here; IsRevealReady also asks for a status, so dropping the
// status is what makes an emptied slot count as not ready.
void FieldChestSlot::ClearSlot() {
    DestroyCurChest();
    _canvas->SetActive(false);
    _chestStatus.reset();
    _tickTimer = 0.0f;
    _chestOpenRemainTimer.Stop();
}

void FieldChestSlot::DestroyCurChest() {
    Exrensions::DeleteChildren(*_TF_ChestOn);
}

FieldChest* FieldChestSlot::SetChestStatus(ChestStatusPtr chestStatus) {
    ClearSlot();
    _chestStatus = std::move(chestStatus);
    if (!_chestStatus) {
        return nullptr;
    }
    FieldChest* chest = FieldChest::Create(_chestStatus->ID_Chest, *_TF_ChestOn);
    if (chest != nullptr) {
        // A chest on display must not be taken by touch, and this switches its collider off.
        chest->SetInteractable(false);
    }
    // Reached even if no chest object could be made: the time still runs and is shown, and only
    // the flight in AcquireChest is left out.
    _canvas->SetActive(true);
    SyncRemainTime();
    return chest;
}

void FieldChestSlot::AcquireChest(ChestStatusPtr chestStatus, Vec3 chestAcquirePos) {
    if (FieldChest* chest = SetChestStatus(std::move(chestStatus))) {
        AcquireChestMoveFx(*chest, chestAcquirePos);
    }
}

void FieldChestSlot::AcquireChestMoveFx(FieldChest& chest, Vec3 chestAcquirePos) {
    chest.StartArcTween(nullptr, chestAcquirePos, _TF_ChestOn, _TF_ChestOn->Position(), {}, FlightSeconds);
}

void FieldChestSlot::SyncRemainTime() {
    if (!_chestStatus) {
        return;
    }
    const float left = SecondsUntil(_chestStatus->RevealFinishTimeTick);
    if (left <= 0.0f) {
        _chestOpenRemainTimer.Stop();
        ShowFinishedRevealUI();
        return;
    }
    // A second more, so that the last one reads "1s". With the clock put back, more may be left than it ever took.
    const float total = std::max(left - SecondsUntil(_chestStatus->RevealStartTimeTick), left);
    // For a chest begun 10 s ago with 50 s left, total is 60, so the timer gets 61 with 51
    // remaining. If the start lies 100 s ahead and the end 160 s, the difference of 60 is less
    // than what is left, and 160 is used.
    _chestOpenRemainTimer.StartTimer(total + 1.0f);
    _chestOpenRemainTimer.SetRemainTime(left + 1.0f);
    ShowRemainTimeUI();
}

// Runs on the alarm and also whenever a sync finds the time already up, so listeners can hear of
// the same chest more than once.
void FieldChestSlot::ShowFinishedRevealUI() {
    _RTF_Progress->SetActive(false);
    _RTF_Complete->SetActive(true);
    OnChestRevealReady(_chestStatus);
}

void FieldChestSlot::ShowRemainTimeUI() {
    _RTF_Progress->SetActive(true);
    _RTF_Complete->SetActive(false);
    UpdateRemainTimeUI();
}

void FieldChestSlot::UpdateRemainTimeUI() {
    _progressView->SetText(RevealTimeText(_chestOpenRemainTimer.RemainTime()));
    _progressView->SetProgress(_chestOpenRemainTimer.ElapsedRate());
}

void FieldChestSlot::Update() {
    if (_chestOpenRemainTimer.TimeOver()) {
        return;
    }
    _chestOpenRemainTimer.ElapsedTime(Time::Delta());
    _tickTimer += Time::Delta();
    if (_tickTimer > TextRefreshSeconds) {
        _tickTimer = 0.0f;
        UpdateRemainTimeUI();
    }
}

void FieldChestSlot::OnPause(bool paused) {
    if (!paused) {
        // The timer moves only with Update, so after a pause it is set by the clock again.
        SyncRemainTime();
    }
}

}  // namespace Zentoria::ForBuilding
