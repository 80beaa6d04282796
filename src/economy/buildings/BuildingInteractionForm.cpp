/*
 * Runs the button over a building: Init binds the click callback and the tutorial step, then Show
 * and Hide toggle the button and, during that step alone, the guide arrow with it.
 */
#include "economy/buildings/BuildingInteractionForm.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"

namespace Zentoria::ForBuilding {

void BuildingInteractionForm::Init(Callback<> onClick, E_TutoProgress tutorialProgressUpgrade) {
    _canvas->SetWorldCamera(CameraManager::UICamera());
    // Copies the camera's rotation once, so the panel lies parallel to the screen; a later turn of
    // the camera is not followed.
    GetNode().SetRotation(CameraManager::UICamera()->GetNode().Rotation());
    _onClick = std::move(onClick);
    _tutorialProgressUpgrade = tutorialProgressUpgrade;
    GetNode().SetActive(true);
    BTN_Interaction->GetNode().SetActive(false);
}

void BuildingInteractionForm::Show() {
    BTN_Interaction->GetNode().SetActive(true);
    if (IsBeingTaught()) {
        OnBoardingManager::Instance().SetUIArrow(_tutorialProgressUpgrade, BTN_Interaction->GetNode());
    }
}

void BuildingInteractionForm::Hide() {
    BTN_Interaction->GetNode().SetActive(false);
    // Outside its own step the form leaves the shared arrow alone, as another step may be using
    // it.
    if (IsBeingTaught()) {
        OnBoardingManager::Instance().HideUIArrow();
    }
}

void BuildingInteractionForm::OnButtonEvent(Button& button) {
    if (&button == BTN_Interaction) {
        _onClick();
    }
}

bool BuildingInteractionForm::IsBeingTaught() const {
    return OnBoardingManager::TutoProgress() == _tutorialProgressUpgrade;
}

}  // namespace Zentoria::ForBuilding
