/*
 * Connects the workers who bring items, the helper that keeps the amount and its pile, and the
 * controller that holds the amount to be saved. A worker's item arrives through
 * StackIntoWareHouse, and the hunter's entry starts the gather routine. After either changes the
 * store, RefreshStorgeAmount passes the amount to the controller and tells the workers whether
 * there is room. The two concrete houses differ only in their tables and in the nature they spawn.
 */
#include "economy/buildings/kinds/WareHouse.h"

#include "data/statics/BuildingLumberMillData.h"
#include "data/statics/BuildingStoneHouseData.h"
#include "economy/buildings/BuildingController.h"
#include "economy/buildings/BuildingLevels.h"
#include "economy/buildings/kinds/UI_StorePanel.h"
#include "economy/buildings/workers/WorkerController.h"
#include "runtime/CacheResourceManager.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForBuilding {

// Defined here, like the destructor, because the header only declares WorkerController, and a
// unique_ptr needs the full type to delete it.
WareHouse::WareHouse() = default;
WareHouse::~WareHouse() = default;

void WareHouse::OnInit() {
    WarehouseTransform().SetActive(false);
    _storePanel->GetNode().SetActive(false);
}

void WareHouse::OnRelease() {
    _itemGatherFx.Stop();
    _stackPlace->Release();
    // Moving the pointer out first leaves the member null while the workers are released, so an
    // item landing at that moment is ignored by StackIntoWareHouse.
    if (const auto workers = std::move(_workerController)) {
        workers->Release();
    }
    _wareHouseHelper.Release();
}

void WareHouse::OnInstalled(bool isNewBuilding) {
    // A level beyond the table falls back to the last row: with 10 rows, level 12 uses row 10.
    const BuildingWorkshopData* row = LevelRow(std::min(CurLevel(), MaxLevel()));
    if (row == nullptr) {
        Log::Error("[WareHouse.OnInstalled] {} has no row for level {}", GetNode().Name(), CurLevel());
        return;
    }
    if (_workerController) {
        OnRelease();  // A cheat installs it a second time.
    }
    WarehouseTransform().SetActive(true);
    _stackPlace->Init();
    _storePanel->Init();
    _storePanel->GetNode().SetActive(true);

    _workerController = std::make_unique<WorkerController>();
    _workerController->Init(_originWorker, *_workerSpawner, row->WorkerCargo, row->WorkerCount, WarehouseTransform(),
                            _workerTaskPlaces, {this, &WareHouse::StackIntoWareHouse});
    _wareHouseHelper.Init(_stackItemType, *_stackPlace, {_storePanel.Get(), &UI_StorePanel::SetLabel},
                          Controller()->CurStorgeAmount(), row->BuildingCargo, row->FillMaxTime, isNewBuilding);
    // Saved at once: the time of the last exit, from which the offline fill follows, is about to be overwritten.
    RefreshStorgeAmount();
}

void WareHouse::OnUpgradeLevel(int level) {
    _buildingUpgradeData = LevelRow(level);
    // Before installation only the row is kept, for GetUpgradeInfos to read; the store, the model
    // and the workers wait until there is a worker controller.
    if (_buildingUpgradeData == nullptr || !_workerController) {
        return;
    }
    _wareHouseHelper.SetMaxCargo(_buildingUpgradeData->BuildingCargo);
    GenerateBuildingModel(_buildingUpgradeData->PrefabName);
    // Levels count from 1 and positions from 0. With three positions, level 1 takes index 0, level
    // 3 takes index 2, and level 5 also takes index 2. The list must hold at least one position.
    const int lastPosition = static_cast<int>(_storePositions.size()) - 1;
    WarehouseTransform().SetPosition(_storePositions.at(Math::Clamp(level - 1, 0, lastPosition))->Position());
    _workerController->SpawnWorkers(_buildingUpgradeData->WorkerCount);
    SpawnNature(_buildingUpgradeData->NaturePrefabName);
    ReportLevel();
}

std::vector<BuildingUpgradeInfo> WareHouse::GetUpgradeInfos(int curLevel) const {
    // The current figures come from the last OnUpgradeLevel, while `curLevel` only picks the next
    // row, so the two must speak of the same level.
    const BuildingWorkshopData* current = _buildingUpgradeData;
    const BuildingWorkshopData* next = LevelRow(NextLevel(curLevel));
    if (current == nullptr || next == nullptr) {
        return {};
    }
    const auto line = [&](std::string_view icon, std::int64_t now, std::int64_t then) {
        return BuildingUpgradeInfo{CacheResourceManager::Instance().GetAbilityIcon(icon),
                                   next == current ? std::to_string(now) : BuildingLevels::Step(now, then)};
    };
    return {line("Icon_Employee", current->WorkerCount, next->WorkerCount),
            line("Icon_Capacity", current->BuildingCargo, next->BuildingCargo)};
}

const std::vector<CurrencyInfo>* WareHouse::GetUpgradeCostInfos(int curLevel) const {
    const BuildingWorkshopData* row = LevelRow(curLevel);
    // The top level has a row too, but nothing above it to pay for, hence the second test.
    return row != nullptr && curLevel < MaxLevel() ? &row->GetUpgradeCurrencyInfos() : nullptr;
}

void WareHouse::OnEnterBuildingRange() {
    if (!_wareHouseHelper.IsEmpty()) {
        // Stopping the earlier routine keeps two of them from drawing on the store at once.
        _itemGatherFx.Stop();
        _itemGatherFx = StartRoutine(CO_GatherFx());
    }
}

// Refreshing after each step keeps the controller's amount right even when the hunter walks off
// halfway and the routine is stopped.
Routine WareHouse::CO_GatherFx() {
    return _wareHouseHelper.CO_TryGatherFx(_gatherIntervalTime, _gatherMaxTime,
                                           {this, &WareHouse::RefreshStorgeAmount});
}

void WareHouse::StackIntoWareHouse() {
    // The limit is tested here because StoreItem adds without looking at it.
    if (_workerController && !_wareHouseHelper.IsMaxStorageCargo()) {
        _wareHouseHelper.StoreItem();
        RefreshStorgeAmount();
    }
}

// Needs the workers to exist: OnInstalled creates them before calling, StackIntoWareHouse tests
// for them, and OnRelease stops the gather routine before letting them go.
void WareHouse::RefreshStorgeAmount() {
    Controller()->SetCurStorgeAmount(_wareHouseHelper.CurStorageCargo());
    _workerController->SetIsMaxWareHouse(_wareHouseHelper.IsMaxStorageCargo());
}

// The row count doubles as the highest level, so the rows must be numbered from 1 without gaps.
// The same holds for the quarry.
int WoodHouse::MaxLevel() const {
    return DataBase::GetCount<BuildingLumberMillData>();
}

int WoodHouse::GetLimitMaxLevel() const {
    return BuildingLevels::LimitByBonfire<BuildingLumberMillData>();
}

const BuildingWorkshopData* WoodHouse::LevelRow(int level) const {
    return DataBase::Get<BuildingLumberMillData>(level);
}

void WoodHouse::SpawnNature(std::string_view naturePrefabName) const {
    WorldManager::Instance().SpawnTreeGroup(naturePrefabName);
}

int StoneHouse::MaxLevel() const {
    return DataBase::GetCount<BuildingStoneHouseData>();
}

int StoneHouse::GetLimitMaxLevel() const {
    return BuildingLevels::LimitByBonfire<BuildingStoneHouseData>();
}

const BuildingWorkshopData* StoneHouse::LevelRow(int level) const {
    return DataBase::Get<BuildingStoneHouseData>(level);
}

void StoneHouse::SpawnNature(std::string_view naturePrefabName) const {
    WorldManager::Instance().SpawnStoneGroup(naturePrefabName);
}

}  // namespace Zentoria::ForBuilding
