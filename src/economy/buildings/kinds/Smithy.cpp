/*
 * Moves the player between two views: the weapon draws, which open on entering the range, and the
 * upgrade popup, which opens from the upgrade button. What is hidden for them, the side menu or
 * the upgrade panel, is put back by their callbacks. Models and prices come from table rows looked
 * up by level.
 */
#include "economy/buildings/kinds/Smithy.h"

#include "data/statics/BuildingSmithyData.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "gear/gacha/SmithyUpgradePopup.h"
#include "gear/gacha/WeaponGachaView.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForBuilding {

int Smithy::MaxLevel() const {
    return DataBase::GetCount<BuildingSmithyData>();
}

std::vector<BuildingUpgradeInfo> Smithy::GetUpgradeInfos(int curLevel) const {
    // Going from level 3 to 4 gives "+1"; with no level to gain the list stays empty.
    const int gain = NextLevel(curLevel) - curLevel;
    if (gain <= 0) {
        return {};
    }
    return {{Sprite::Load("Quest/Icon/Building_LevelUp_Smithy"), fmt::format("+{}", gain)}};
}

const std::vector<CurrencyInfo>* Smithy::GetUpgradeCostInfos(int curLevel) const {
    const auto* row = DataBase::Get<BuildingSmithyData>(curLevel);
    return row != nullptr ? &row->GetUpgradeCurrencyInfos() : nullptr;
}

void Smithy::OnUpgradeLevel(int level) {
    Log::Info("[building]{0} level({1})", "Smithy", level);
    if (const auto* row = DataBase::Get<BuildingSmithyData>(level)) {
        GenerateBuildingModel(row->PrefabName);
    }
}

void Smithy::OnInstalled(bool /*isNewBuilding*/) {
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenGacha);
}

void Smithy::OnEnterBuildingRange() {
    // The lesson on drawing teaches the menu button.
    if (const E_TutoProgress step = OnBoardingManager::CurrentStep();
        step == E_TutoProgress::CreateWeapon || step == E_TutoProgress::WeaponCreated) {
        // Neither the camera nor the side menu has been touched yet, so the menu button stays on
        // screen for the lesson.
        return;
    }
    CameraManager::ZoomInBuilding(&GetNode());
    ViewManager::HideView<LobbySideMenuButtons>();
    ViewManager::ShowView<WeaponGachaView>({this, &Smithy::OnGachaViewClosed}, _id);
}

// Also runs after an entry that the lesson cut short, so it may hide a view that was not shown.
void Smithy::OnExitBuildingRange() {
    CameraManager::SetCamera_InitState();
    ViewManager::ShowView<LobbySideMenuButtons>();
    ViewManager::HideView<WeaponGachaView>();
}

void Smithy::OnClickUpgradeButton() {
    // The panel comes back in OnUpgradePopupClosed.
    UpgradePanel().Hide();
    CameraManager::ZoomInBuilding(&GetNode());
    ViewManager::ShowView<SmithyUpgradePopup>({this, &Smithy::OnUpgradePopupClosed}, _id);
}

// Leaves the camera zoomed in, unlike OnUpgradePopupClosed; OnExitBuildingRange resets it.
void Smithy::OnGachaViewClosed() {
    ViewManager::ShowView<LobbySideMenuButtons>();
    UpgradePanel().Show();
}

void Smithy::OnUpgradePopupClosed() {
    CameraManager::SetCamera_InitState();
    UpgradePanel().Show();
    if (auto* menu = ViewManager::GetView<LobbySideMenuButtons>()) {
        menu->UpdateVisibleSmithy(OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenGachaSmithy));
    }
}

}  // namespace Zentoria::ForBuilding
