/*
 * Opens a barrier with an animation when its step arrives during play, or puts it straight into
 * the opened state when the step found after loading is already far enough. The routine started by
 * Start subscribes to step changes first and then makes that one check.
 */
#include "meta/tutorial/OnBoardingLockArea.h"

#include "engine/animation/Animator.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/StepFocus.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

void OnBoardingLockArea::UpdateTutoProgress(E_TutoProgress step) {
    if (step != _targetProgress) {
        return;
    }
    if (_focusWhenTargeted) {
        // The animation is handed over as a callback, while the opened flag below is set without
        // waiting for it.
        FocusOnStep(step, GetNode(), {this, &OnBoardingLockArea::PlayOpening});
    } else {
        PlayOpening();
    }
    _isOpened = true;
}

void OnBoardingLockArea::CheckAndSetOpenned_Immediately(E_TutoProgress step) {
    // Compares by order, unlike the exact match above: with a target numbered 5, step 7 opens it
    // and step 4 leaves it closed.
    if (step < _targetProgress || _isOpened) {
        return;
    }
    _animator->Play("Opened");
    _isOpened = true;
    if (_destroyAfterOpen) {
        GetNode().Destroy();
    }
    OnBoardingManager::OnChangeTutoProgress -= {this, &OnBoardingLockArea::UpdateTutoProgress};
}

void OnBoardingLockArea::Start() {
    StartRoutine(Co_FollowSteps());
}

Routine OnBoardingLockArea::Co_FollowSteps() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    OnBoardingManager::OnChangeTutoProgress += {this, &OnBoardingLockArea::UpdateTutoProgress};
    CheckAndSetOpenned_Immediately(OnBoardingManager::CurrentStep());
}

void OnBoardingLockArea::PlayOpening() {
    _animator->Play("Opening");
    if (_destroyAfterOpen) {
        StartRoutine(Co_DestroyLater());
    }
}

Routine OnBoardingLockArea::Co_DestroyLater() {
    // The delay leaves the opening animation on screen before the node goes.
    co_await WaitSeconds(5.0);
    GetNode().Destroy();
}

}  // namespace Zentoria::Tutorial
