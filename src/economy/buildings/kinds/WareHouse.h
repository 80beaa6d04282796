#pragma once

#include <memory>

#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/kinds/WareHouseHelper.h"

namespace Quillfen::Statics {
struct BuildingWorkshopData;
}

namespace Zentoria::ForBuilding {

class UI_StorePanel;
class WorkerController;

/// A building whose workers fill a store, which also fills while the app is closed. The hunter collects the goods by
/// standing in the building range.
class WareHouse : public BuildingBase {
public:
    WareHouse();
    ~WareHouse() override;

    std::vector<BuildingUpgradeInfo> GetUpgradeInfos(int curLevel) const override;
    const std::vector<CurrencyInfo>* GetUpgradeCostInfos(int curLevel) const override;
    void OnUpgradeLevel(int level) override;

    /// The pile.
    Node& WarehouseTransform() const { return _stackPlace->GetNode(); }
    const WareHouseHelper& Store() const { return _wareHouseHelper; }

    // Set by the template.
    Ref<StackPlace_Base> _stackPlace;
    float _gatherIntervalTime = 0.1f;  ///< Seconds between two steps of gathering.
    float _gatherMaxTime = 2.0f;       ///< Seconds to gather a full store.
    E_StackableItemType _stackItemType = E_StackableItemType::Stackable_Wood;
    Ref<UI_StorePanel> _storePanel;
    std::vector<Ref<Node>> _storePositions;  ///< Where the pile stands, level by level; the last serves for the rest.
    TemplatePtr _originWorker;
    Ref<Node> _workerSpawner;  ///< The workers' parent, and the place that they come home to.
    std::vector<Ref<Node>> _workerTaskPlaces;

protected:
    /// Null when the table has no such level.
    virtual const BuildingWorkshopData* LevelRow(int level) const = 0;
    virtual void SpawnNature(std::string_view naturePrefabName) const = 0;

private:
    void Update() override { _wareHouseHelper.UpdateCargoText(); }

    void OnInit() override;
    void OnRelease() override;
    void OnInstalled(bool isNewBuilding) override;
    void OnClickUpgradeButton() override { OpenUpgradeView(); }
    void OnEnterBuildingRange() override;
    void OnExitBuildingRange() override { _itemGatherFx.Stop(); }

    /// A worker's item has landed. One that finds the store full is lost.
    void StackIntoWareHouse();
    void RefreshStorgeAmount();
    Routine CO_GatherFx();

    std::unique_ptr<WorkerController> _workerController;
    WareHouseHelper _wareHouseHelper;
    const BuildingWorkshopData* _buildingUpgradeData = nullptr;  ///< The current level's row.
    RoutineHandle _itemGatherFx;
};

/// The lumber mill.
class WoodHouse final : public WareHouse {
public:
    int MaxLevel() const override;
    int GetLimitMaxLevel() const override;

private:
    const BuildingWorkshopData* LevelRow(int level) const override;
    void SpawnNature(std::string_view naturePrefabName) const override;
};

/// The quarry.
class StoneHouse final : public WareHouse {
public:
    int MaxLevel() const override;
    int GetLimitMaxLevel() const override;

private:
    const BuildingWorkshopData* LevelRow(int level) const override;
    void SpawnNature(std::string_view naturePrefabName) const override;
};

}  // namespace Zentoria::ForBuilding
