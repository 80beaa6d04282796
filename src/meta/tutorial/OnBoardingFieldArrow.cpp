/*
 * Shows a field marker while the tutorial is at its target step and hides it at other steps. Start
 * launches a routine that waits for the load, then subscribes to costume changes and, if a target
 * is set, to step changes. The tracking arrow runs from the player's centre to this node.
 */
#include "meta/tutorial/OnBoardingFieldArrow.h"

#include "gear/costumes/CostumeManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnboardingArrow.h"
#include "meta/tutorial/StepFocus.h"
#include "world/characters/player/Player.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

namespace {

// The first is how far from the player the tracking arrow floats, the second how close to the
// marker it must come before it hovers there.
constexpr float LeadDistance = 1.0f;
constexpr float NearDistance = 1.5f;
constexpr float HoverAboveFixedArrow = 1.5f;

}  // namespace

void OnBoardingFieldArrow::Show() {
    GetNode().SetActive(true);
    _fixedArrow->SetActive(_arrowTrackingType != E_ArrowTrackingType::FollowPlayer);
    if (_arrowTrackingType == E_ArrowTrackingType::Fixed) {
        _trackingArrow->Hide();
    } else {
        _trackingArrow->Show();
        _trackingArrow->ChangeTrackFrom(&Player::Instance()->TF_Center(), LeadDistance);
        // The hover height counts from this node, so the fixed arrow's own height is added: at a
        // local y of 2.0 the tracking arrow hovers at 3.5.
        _trackingArrow->ChangeLookTo(&GetNode(), NearDistance, _fixedArrow->LocalPosition().y + HoverAboveFixedArrow);
    }
    if (_focusCamWhenTargeted) {
        FocusOnStep(_targetProgress, GetNode());
    }
}

void OnBoardingFieldArrow::UpdateTutoProgress(E_TutoProgress progress) {
    if (progress == _targetProgress) {
        Show();
    } else {
        Hide();
    }
}

void OnBoardingFieldArrow::UpdateTargetTransform(int /*costumeID*/) {
    if (_arrowTrackingType != E_ArrowTrackingType::Fixed) {
        _trackingArrow->ChangeTrackFrom(&Player::Instance()->TF_Center(), LeadDistance);
    }
}

void OnBoardingFieldArrow::Start() {
    StartRoutine(Co_FollowSteps());
}

Routine OnBoardingFieldArrow::Co_FollowSteps() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    CostumeManager::OnChangeCostume += {this, &OnBoardingFieldArrow::UpdateTargetTransform};
    if (_targetProgress != E_TutoProgress::None) {
        OnBoardingManager::OnChangeTutoProgress += {this, &OnBoardingFieldArrow::UpdateTutoProgress};
        // The event reports only later changes, so the step already reached is applied by hand.
        UpdateTutoProgress(OnBoardingManager::CurrentStep());
    }
}

}  // namespace Zentoria::Tutorial
