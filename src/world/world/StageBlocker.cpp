/*
 * Bars the way to one stage. Init opens the gate at once if the save is already far enough; later
 * TryUnlock either starts the filmed opening, when the gate's own stage is the one unlocked, or
 * falls back to the immediate check. Update drives only the notice timer.
 */
#include "world/world/StageBlocker.h"

#include "economy/interaction/InteractionPlace.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld {

namespace {

// Seconds.
constexpr float NoticeTime = 3.0f;
constexpr float PauseAfterKill = 1.5f;
constexpr float FocusTime = 3.0f;
constexpr float LongestFreeze = 5.0f;
constexpr float PauseAfterFocus = 1.0f;

}  // namespace

void StageBlocker::Init() {
    CheckAndSetOpenned_Immediately(WorldManager::Instance().UnlockedStage());
    _noticeTimer.SetAlarmTime(NoticeTime);
    _noticeTimer.AddAlarmListener({this, &StageBlocker::HideNotice});
    HideNotice();
    if (_unlockCondLvText) {
        _unlockCondLvText->SetText("需要击败首领");
    }
}

void StageBlocker::TryUnlock(int unlockedStage) {
    if (unlockedStage == _targetStage) {
        Open();
    } else {
        CheckAndSetOpenned_Immediately(unlockedStage);
    }
}

void StageBlocker::CheckAndSetOpenned_Immediately(int unlockedStage) {
    // With a target of 3, an unlocked stage of 2 leaves the gate shut and 3 or more opens it; a
    // second call does nothing.
    if (unlockedStage >= _targetStage && !_isOpened) {
        RaiseFlag("Opened");
        _isOpened = true;
    }
}

void StageBlocker::Update() {
    _noticeTimer.ElapsedTime(TimeManager::deltaTime());
}

void StageBlocker::OnTriggerEnter(Collider& other) {
    if (!InteractionPlace::IsPlayer(other) || WorldManager::Instance().UnlockedStage() >= _targetStage) {
        return;
    }
    // While the notice is still up it keeps its place, and another entry only restarts its time.
    if (_noticeTimer.TimeOver()) {
        Node& notice = _noticeText->GetNode();
        notice.SetPosition(Player::Instance()->Position() + NOTICE_TEXT_OFFSET);
        notice.SetActive(true);
    }
    _noticeTimer.ReStartTimer();
}

void StageBlocker::Open() {
    _openCor.Stop();
    _isPlayingOpenAnim = true;
    // Set before the animation has played, so that a further kill finds the gate opened and
    // WorldManager passes it over.
    _isOpened = true;
    _openCor = StartRoutine(Co_Open());
}

Routine StageBlocker::Co_Open() {
    co_await WaitSeconds(PauseAfterKill);
    // The animators are not touched here: PlayOpening is handed over as a callback, so the flag
    // goes up when the camera calls it.
    CameraManager::ReserveFocusCamera(
        "StageBlocker", &GetNode(), FocusTime, [] { TimeManager::StartStopMotion(LongestFreeze); },
        {this, &StageBlocker::PlayOpening}, &TimeManager::EndStopMotion);
    co_await WaitSeconds(PauseAfterFocus);
    _openCor = {};
}

void StageBlocker::PlayOpening() {
    RaiseFlag("Opening");
    _isPlayingOpenAnim = false;
}

void StageBlocker::RaiseFlag(std::string_view parameter) {
    for (Animator* animator : _unlockAnimList) {
        animator->SetBool(parameter, true);
    }
}

void StageBlocker::HideNotice() {
    _noticeText->GetNode().SetActive(false);
}

}  // namespace Zentoria::ArcadeWorld
