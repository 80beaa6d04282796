/*
 * Ties one building of the scene to its saved status, its table row and the state machine that
 * takes it from hidden to purchasable to installed. Setters write to the status first and then
 * call `_onSave`, so the save includes the new value. `Init` must come before the other calls that
 * touch the building or its status, and after `Release` the state reads `NotVisible` again.
 */
#include "economy/buildings/BuildingController.h"

#include "data/statics/BuildingData.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingStates.h"
#include "economy/buildings/BuildingStatus.h"

namespace Zentoria::ForBuilding {

using enum BuildingStateType;

void BuildingController::Init(BuildingBase& building, std::shared_ptr<BuildingStatus> status, Callback<> onSave) {
    _buildingBase = building;
    // Runs while `_buildingStatus` is still unset, which is why the building's `OnInit` hook sees
    // `NotVisible`. Moving it below would show the hook the saved state.
    building.Init(*this);

    _buildingStatus = std::move(status);
    _id = _buildingStatus->Id();
    _curLevel = _buildingStatus->Level();
    _curStorageAmount = _buildingStatus->CurStorageAmount();
    _buildingData = BuildingData::Get(_id);
    _onSave = std::move(onSave);

    _stateMachine.Init({{NotVisible, std::make_shared<State_NotVisible>()},
                        {Purchasable, std::make_shared<State_Purchasable>()},
                        {Installed, std::make_shared<State_Installed>()}},
                       &building, this);
    // Entered last, because the states are handed this controller and may need the status, level
    // and save callback set above.
    _stateMachine.ChangeState(_buildingStatus->BuildingState());
}

void BuildingController::Release() {
    if (_buildingBase) {
        // The building goes first, while the status is still there, so its `OnRelease` hook can
        // read the state and level.
        _buildingBase->Release();
    }
    _buildingStatus = nullptr;
    _buildingData = nullptr;
    _stateMachine.Release();
}

Node& BuildingController::BuildingTransform() const {
    return _buildingBase->GetNode();
}

E_TutoProgress BuildingController::UpgradeTutoProgress() const {
    return _buildingBase->UpgradeTutoProgress();
}

BuildingStateType BuildingController::BuildingState() const {
    return _buildingStatus ? _buildingStatus->BuildingState() : NotVisible;
}

void BuildingController::SetBuildingState(BuildingStateType state) {
    _buildingStatus->SetBuildingState(state);
    _onSave();
}

void BuildingController::OnChangeTutoProgress(E_TutoProgress progress) {
    // The steps' numbers are not in the story's order, so there is no "at or past".
    if (progress == _buildingBase->UnlockTutoProgress()) {
        _stateMachine.ChangeState(Purchasable);
    }
}

int BuildingController::MaxLevel() const {
    return _buildingBase->MaxLevel();
}

int BuildingController::GetLimitLevel() const {
    return _buildingBase->GetLimitMaxLevel();
}

void BuildingController::SetBuildingLevel(int level) {
    // A level past the top is stored as the top: with a `MaxLevel` of 10, 11 becomes 10. This only
    // stores the level; the building hears of it through `OnUpgradeLevel`.
    _curLevel = std::min(level, MaxLevel());
    _buildingStatus->SetLevel(_curLevel);
    _onSave();
}

void BuildingController::OnUpgradeLevel(bool isShowEffect) {
    if (isShowEffect) {
        _buildingBase->ShowInstallEffect();
    }
    // Passes the stored level, so `SetBuildingLevel` has to come first or the building is told the
    // old one.
    _buildingBase->OnUpgradeLevel(_curLevel);
}

const ItemAmounts& BuildingController::GetTotalPurchaseCost() const {
    // Refers into the table row, so it can be called only between `Init` and `Release`.
    return _buildingData->CostValues;
}

const ItemAmounts& BuildingController::GetPaidValues() const {
    return _buildingStatus->PaidValues();
}

void BuildingController::AddPaidValue(E_StackableItemType type, std::int64_t count) {
    _buildingStatus->AddPaidValue(type, std::min(count, GetPurchaseCost(type)));
    _onSave();
}

void BuildingController::SetPaidValue(E_StackableItemType type, std::int64_t count) {
    // The stored total is held to the price: 700 paid towards a price of 500 is kept as 500.
    _buildingStatus->SetPaidValue(type, std::min(count, GetPurchaseCost(type)));
    _onSave();
}

void BuildingController::SetPaidInFlight(E_StackableItemType type, std::int64_t count) {
    _buildingStatus->SetPaidInFlight(type, count);
    _onSave();
}

void BuildingController::SetCurStorgeAmount(std::int64_t amount) {
    // The amount is kept both here and in the status, so changes must go through this method to
    // hold the two equal.
    _curStorageAmount = amount;
    _buildingStatus->SetCurStorageAmount(amount);
    _onSave();
}

}  // namespace Zentoria::ForBuilding
