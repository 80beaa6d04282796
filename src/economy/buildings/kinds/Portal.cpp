/*
 * Sets the home portal flag and shows the return button, but only for a new building; installing
 * one already owned does neither here.
 */
#include "economy/buildings/kinds/Portal.h"

#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForBuilding {

void Portal::OnInstalled(bool isNewBuilding) {
    if (isNewBuilding) {
        OnBoardingManager::SetOnboardingFlag(E_OnboardingFlag::Feature_HomePortal, true);
        ViewManager::GetView<LobbySideMenuButtons>()->SetVisibleReturnHomeBtn(true);
    }
}

}  // namespace Zentoria::ForBuilding
