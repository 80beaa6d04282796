/*
 * Sets up the scene for each stage of a building: bare plot, building site, standing building.
 * Each start records its state in the controller and switches models and ranges to match; each
 * finish undoes what its start hooked up. The pad's callbacks carry payments to the controller
 * and, once the price is met, move the building on to Installed.
 */
#include "economy/buildings/BuildingStates.h"

#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/PurchasePlace.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForBuilding {

void BuildingStateBase::StartUnbuilt(bool isForSale) {
    _controller->SetBuildingState(StateKey());
    // An unbuilt building has level 0; State_Installed relies on this to give a new one level 1.
    _controller->SetBuildingLevel(0);

    BuildingBase& building = _controller->BuildingObject();
    building.PurchaseRange().GetNode().SetActive(isForSale);
    building.SetIsEnableZeroModel(true);
    building.SetIsEnablePurchaseModel(isForSale);
    building.SetIsEnableBuildingModel(false);
    building.SetIsEnableUpgradeRange(false);
    building.BuildingRange().GetNode().SetActive(false);
    // Nothing can be upgraded yet, so the panel gets no click action and no tutorial step; its
    // Init also hides the button.
    building.UpgradePanel().Init({}, E_TutoProgress::None);
}

void State_NotVisible::_Start(BuildingStateType /*preStateKey*/, Object* /*startParam*/) {
    StartUnbuilt(false);
    // Only a hidden plot listens for tutorial progress. _Finish must remove the same object and
    // method pair, or the controller would go on reacting in later states.
    OnBoardingManager::OnChangeTutoProgress += {_controller.Get(), &BuildingController::OnChangeTutoProgress};
}

void State_NotVisible::_Finish(BuildingStateType /*nextStateKey*/) {
    OnBoardingManager::OnChangeTutoProgress -= {_controller.Get(), &BuildingController::OnChangeTutoProgress};
}

void State_Purchasable::_Start(BuildingStateType /*preStateKey*/, Object* /*startParam*/) {
    StartUnbuilt(true);
    // Last, because a price that is paid already installs the building inside this call.
    _controller->BuildingObject().PurchaseRange().Init(
        _controller->GetTotalPurchaseCost(), _controller->GetPaidValues(), {this, &State_Purchasable::AddPaiedCost},
        {this, &State_Purchasable::SuccessPurchase}, {this, &State_Purchasable::SetCostInFlight});
}

void State_Purchasable::_Finish(BuildingStateType /*nextStateKey*/) {
    _controller->BuildingObject().PurchaseRange().Release();
}

void State_Purchasable::SuccessPurchase() {
    // The state changes first, so the building already stands when the event counts go out.
    ChangeState(BuildingStateType::Installed);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_SpecificBuilding, 1, _controller->Id());
    SoundManager::PlaySfx("Success", 0.5f);
}

void State_Installed::_Start(BuildingStateType preStateKey, Object* /*startParam*/) {
    // Only a building that comes straight from the purchase counts as new and gets the install
    // effect; a change from another state sets it up quietly.
    const bool isNewBuilding = preStateKey == BuildingStateType::Purchasable;
    BuildingBase& building = _controller->BuildingObject();
    _controller->SetBuildingState(StateKey());
    building.InitInstalled(isNewBuilding);
    // Lifts a fresh building from 0 to 1 and leaves a saved level as it is: max(1, 0) is 1, max(1,
    // 3) is 3. OnUpgradeLevel below then shows that level.
    _controller->SetBuildingLevel(std::max(1, _controller->CurLevel()));
    _controller->OnUpgradeLevel(isNewBuilding);

    building.SetIsEnableZeroModel(false);
    building.SetIsEnablePurchaseModel(false);
    building.PurchaseRange().GetNode().SetActive(false);
    building.SetIsEnableBuildingModel(true);
    building.SetIsEnableUpgradeRange(true);
    building.BuildingRange().GetNode().SetActive(building.IsShowInteractionPlace());
}

void State_Installed::_Finish(BuildingStateType /*nextStateKey*/) {
    _controller->BuildingObject().ReleaseInstalled();
}

}  // namespace Zentoria::ForBuilding
