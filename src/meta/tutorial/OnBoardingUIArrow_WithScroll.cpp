/*
 * Checks the tutorial step on each update once the game has loaded, and at its step shows either
 * the pointing arrow or the scroll hint. Polling is needed because scrolling moves the target
 * without any step change.
 */
#include "meta/tutorial/OnBoardingUIArrow_WithScroll.h"

#include "engine/ui/RectTransform.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

void OnBoardingUIArrow_WithScroll::UpdateTutoProgress(E_TutoProgress progress) {
    const bool due = progress == _targetProgress;
    const bool inSight = due && CheckTargetInScreen();
    _GO_ScrollArrow->SetActive(due && !inSight);
    _GO_Arrow->SetActive(inSight);
    if (inSight) {
        _GO_Arrow->SetPosition(_onboardingTarget->Position() + _guideArrow_Offset);
    }
}

bool OnBoardingUIArrow_WithScroll::CheckTargetInScreen() const {
    const std::array<Vec3, 4> corners = _targetScrollRect->WorldCorners();
    const float height = _onboardingTarget->Position().y;
    // Only height counts, edges included: between 100 and 500, a target at 500 is in sight and one
    // at 501 is not.
    return corners[0].y <= height && height <= corners[1].y;
}

void OnBoardingUIArrow_WithScroll::Update() {
    if (GameStarter::LoadFinished()) {
        UpdateTutoProgress(OnBoardingManager::CurrentStep());
    }
}

}  // namespace Zentoria::Tutorial
