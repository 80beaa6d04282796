#pragma once

#include <cstdint>
#include <memory>

#include "data/currency/ItemAmounts.h"
#include "economy/buildings/BuildingStateType.h"
#include "foundation/flow/SimpleStateMachine.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Quillfen::Statics {
struct BuildingData;
}

namespace Zentoria::ForBuilding {

class BuildingBase;
class BuildingStatus;

/// Takes one building through its life and keeps its saved record. Every change reserves a save.
class BuildingController final : public Object {
public:
    /// Enters the saved state. The building's id must have a `BuildingData` row.
    void Init(BuildingBase& building, std::shared_ptr<BuildingStatus> status, Callback<> onSave);
    void Release();

    int Id() const { return _id; }
    BuildingBase& BuildingObject() const { return *_buildingBase; }
    Node& BuildingTransform() const;
    E_TutoProgress UpgradeTutoProgress() const;

    BuildingStateType BuildingState() const;
    /// Only notes it; the states call this as they start.
    void SetBuildingState(BuildingStateType state);
    void OnChangeTutoProgress(E_TutoProgress progress);
    void CheatChangeState(BuildingStateType state) { _stateMachine.ChangeState(state); }

    // The level: 0 until it is installed.

    int CurLevel() const { return _curLevel; }
    int MaxLevel() const;
    int GetLimitLevel() const;
    /// At most `MaxLevel`. Follow it with `OnUpgradeLevel` for the building to show it.
    void SetBuildingLevel(int level);
    void OnUpgradeLevel(bool isShowEffect);

    // The purchase. An amount counts for at most the whole price of its kind.

    const ItemAmounts& GetTotalPurchaseCost() const;
    std::int64_t GetPurchaseCost(E_StackableItemType type) const { return GetTotalPurchaseCost().ValueOr(type); }
    const ItemAmounts& GetPaidValues() const;
    void AddPaidValue(E_StackableItemType type, std::int64_t count);
    void SetPaidValue(E_StackableItemType type, std::int64_t count);
    /// The amount of that kind on its way to the pad; it counts as paid in the save only.
    void SetPaidInFlight(E_StackableItemType type, std::int64_t count);

    /// The goods that wait in a warehouse.
    std::int64_t CurStorgeAmount() const { return _curStorageAmount; }
    void SetCurStorgeAmount(std::int64_t amount);

private:
    int _id = -1;
    const BuildingData* _buildingData = nullptr;
    std::shared_ptr<BuildingStatus> _buildingStatus;
    Ref<BuildingBase> _buildingBase;
    int _curLevel = 0;
    std::int64_t _curStorageAmount = 0;
    Callback<> _onSave;
    SimpleStateMachine<BuildingStateType> _stateMachine;
};

}  // namespace Zentoria::ForBuilding
