/*
 * Carries out the visible side of a building: its models, trigger ranges, upgrade panel, effects
 * and camera moves. `Init` switches the ranges off, and `InitInstalled` later connects them to the
 * enter and exit handlers here. Level and state are not stored in this class but asked of the
 * controller, with defaults while there is none. Subclasses add their behaviour through the
 * `On...` hooks.
 */
#include "economy/buildings/BuildingBase.h"

#include "economy/buildings/BuildingController.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "economy/buildings/BuildingUpgradeView.h"
#include "economy/interaction/BuildingPlace.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "runtime/Exrensions.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/pools/FXPool.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ForBuilding {

namespace {

void SetHunterBarsVisible(bool visible) {
    Player::Instance()->SetVisible_HPBar(visible);
    Player::Instance()->SetVisible_LVText(visible);
}

}  // namespace

void BuildingBase::Init(BuildingController& controller) {
    // Set before `OnInit`, so that the hook can already reach its controller.
    _controller = controller;
    _buildingCore->BuildEffect().SetActive(false);
    // Both ranges start switched off, as their callbacks are only connected in `InitInstalled`.
    SetIsEnableUpgradeRange(false);
    BuildingRange().GetNode().SetActive(false);
    OnInit();
    _init = true;
}

void BuildingBase::Release() {
    _init = false;
    OnRelease();
}

void BuildingBase::InitInstalled(bool isNewBuilding) {
    _buildingCore->UpgradeRange().Init({this, &BuildingBase::EnterUpgradeRange},
                                       {this, &BuildingBase::ExitUpgradeRange});
    BuildingRange().Init({this, &BuildingBase::EnterBuildingRange}, {this, &BuildingBase::ExitBuildingRange});
    UpgradePanel().Init({this, &BuildingBase::OnClickUpgradeButton}, _upgradeTutoProgress);
    // Comes last, so the hook finds the ranges and the panel already connected.
    OnInstalled(isNewBuilding);
}

void BuildingBase::ReleaseInstalled() {
    _buildingCore->UpgradeRange().Release();
    BuildingRange().Release();
}

BuildingStateType BuildingBase::BuildingState() const {
    return _controller ? _controller->BuildingState() : BuildingStateType::NotVisible;
}

int BuildingBase::CurLevel() const {
    // A level of 0 reads as 1, so level lookups by subclasses start at 1 even before the purchase.
    return _controller ? std::max(1, _controller->CurLevel()) : 1;
}

void BuildingBase::SetRender(bool isRender) {
    // Asking to render does not reveal a building that is not installed; its full model stays
    // hidden.
    SetIsEnableBuildingModel(isRender && IsInstalled());
}

void BuildingBase::SetIsEnableUpgradeRange(bool enable) {
    _buildingCore->UpgradeRange().GetNode().SetActive(enable);
}

void BuildingBase::ShowInstallEffect() {
    Node& marker = _buildingCore->BuildEffect();
    if (FXBase* effect = FXPool::Get(FXType::Built_Building)) {
        effect->SetPosition(marker.Position() + _effectOffset);
        effect->SetLocalScale(Vec3(_effectScale));
        effect->Play();
    }
    // The marker is switched on even when the pool gave no effect.
    marker.SetActive(true);
}

void BuildingBase::GenerateBuildingModel(std::string_view prefabName) {
    const std::string path = fmt::format("{}{}", MODEL_PATH, prefabName);
    const TemplatePtr origin = Template::Load(path);
    // The template is loaded before the old model is deleted, so a wrong name leaves the building
    // with its present look.
    if (!origin) {
        Log::Error("[BuildingBase.GenerateBuildingModel] 빌딩 외형 프리펩이 없습니다! path={}", path);
        return;
    }
    // The old children must go first, since deleting after `Instantiate` would remove the new
    // model too.
    Exrensions::DeleteChildren(_buildingCore->ModelFullBuilt());
    Log::Info("[building]path({})", path);
    origin->Instantiate(&_buildingCore->ModelFullBuilt());
}

void BuildingBase::ShowFocusingArrow() {
    if (OnBoardingFieldArrow* arrow = _buildingCore->FocusingArrow()) {
        arrow->Show();
    }
}

void BuildingBase::HideFocusingArrow() {
    if (OnBoardingFieldArrow* arrow = _buildingCore->FocusingArrow()) {
        arrow->Hide();
    }
}

void BuildingBase::EnterBuildingRange() {
    SetHunterBarsVisible(false);
    OnEnterBuildingRange();
}

void BuildingBase::ExitBuildingRange() {
    SetHunterBarsVisible(true);
    OnExitBuildingRange();
}

void BuildingBase::EnterUpgradeRange() {
    // A kind whose top level is 1 has nothing to upgrade, so its panel stays hidden even inside
    // the range.
    if (MaxLevel() > 1) {
        UpgradePanel().Show();
    } else {
        UpgradePanel().Hide();
    }
}

void BuildingBase::ExitUpgradeRange() {
    UpgradePanel().Hide();
}

void BuildingBase::OpenUpgradeView() {
    UpgradePanel().Hide();
    CameraManager::ZoomInBuilding(&GetNode());
    // The camera and the panel come back only through this callback, so the view has to be opened
    // with it.
    ViewManager::ShowView<BuildingUpgradeView>({this, &BuildingBase::OnUpgradeViewClosed}, _id);
}

void BuildingBase::OnUpgradeViewClosed() {
    CameraManager::SetCamera_InitState();
    UpgradePanel().Show();
}

void BuildingBase::ReportLevel() const {
    // Sends the level itself, not the number of levels gained.
    GlobalEventManager::SetEventCount(E_GlobalEventType::Build_SpecificBuilding_LevelUp, CurLevel(), _id);
}

}  // namespace Zentoria::ForBuilding
