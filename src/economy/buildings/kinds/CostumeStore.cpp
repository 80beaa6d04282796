/*
 * Ties the costume view to the hunter's stay in range: entering zooms the camera in and swaps the
 * side menu for the view, and leaving undoes both.
 */
#include "economy/buildings/kinds/CostumeStore.h"

#include "gear/costumes/CostumeManagementView.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForBuilding {

void CostumeStore::OnInstalled(bool /*isNewBuilding*/) {
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenCostume);
}

void CostumeStore::OnEnterBuildingRange() {
    CameraManager::ZoomInBuilding(&GetNode());
    ViewManager::HideView<LobbySideMenuButtons>();
    // The callback restores only the side menu; the camera waits for OnExitBuildingRange.
    ViewManager::ShowView<CostumeManagementView>([] { ViewManager::ShowView<LobbySideMenuButtons>(); }, _id);
}

void CostumeStore::OnExitBuildingRange() {
    CameraManager::SetCamera_InitState();
    ViewManager::ShowView<LobbySideMenuButtons>();
    ViewManager::HideView<CostumeManagementView>();
}

}  // namespace Zentoria::ForBuilding
