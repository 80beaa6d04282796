#pragma once

#include "economy/buildings/BuildingController.h"

namespace Zentoria::ForBuilding {

/// A stage in a building's life. Its init parameter is the building's controller.
class BuildingStateBase : public SimpleState<BuildingStateType> {
protected:
    void _Init(Object* initParam) override { _controller = dynamic_cast<BuildingController*>(initParam); }
    /// What the two states before the purchase have in common.
    void StartUnbuilt(bool isForSale);

    Ref<BuildingController> _controller;
};

/// A bare plot that waits for its tutorial step.
class State_NotVisible final : public BuildingStateBase {
public:
    BuildingStateType StateKey() const override { return BuildingStateType::NotVisible; }

private:
    void _Start(BuildingStateType preStateKey, Object* startParam) override;
    void _Finish(BuildingStateType nextStateKey) override;
};

/// A building site whose pad takes the price, over as many visits as that needs.
class State_Purchasable final : public BuildingStateBase {
public:
    BuildingStateType StateKey() const override { return BuildingStateType::Purchasable; }

private:
    void _Start(BuildingStateType preStateKey, Object* startParam) override;
    void _Finish(BuildingStateType nextStateKey) override;

    void AddPaiedCost(E_StackableItemType type, std::int64_t amount) { _controller->AddPaidValue(type, amount); }
    void SetCostInFlight(E_StackableItemType type, std::int64_t amount) { _controller->SetPaidInFlight(type, amount); }
    void SuccessPurchase();
};

/// It stands. Upgrades happen within this state.
class State_Installed final : public BuildingStateBase {
public:
    BuildingStateType StateKey() const override { return BuildingStateType::Installed; }

private:
    void _Start(BuildingStateType preStateKey, Object* startParam) override;
    void _Finish(BuildingStateType nextStateKey) override;
};

}  // namespace Zentoria::ForBuilding
