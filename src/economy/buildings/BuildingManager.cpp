/*
 * Pairs each accepted building with a controller, keyed by id, and hands that controller its saved
 * record and a callback that reserves a save. Lookups and save requests work between Init and
 * Release; outside that span lookups give null and save requests do nothing.
 */
#include "economy/buildings/BuildingManager.h"

#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Building.h"
#include "data/statics/BuildingData.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"

namespace Zentoria::ForBuilding {

BuildingManager::BuildingManager() = default;
BuildingManager::~BuildingManager() = default;

void BuildingManager::Init(std::span<const Ref<BuildingBase>> buildings) {
    _saveData = SaveDataManager::GetData<SaveData_Building>();
    if (!_saveData) {
        Log::Error("[BuildingInfo - OnInit] ManagedData is null!");
        return;
    }
    for (const Ref<BuildingBase>& building : buildings) {
        if (BuildingController* controller = GenerateBuildingProperty(*building)) {
            // The controller is already in the map here, so a lookup by id finds it even while its
            // Init enters the saved state.
            controller->Init(*building, _saveData->LoadBuildingStatusBase(building->Id()),
                             {this, &BuildingManager::ReserveSave});
        }
    }
}

BuildingController* BuildingManager::GenerateBuildingProperty(const BuildingBase& building) {
    // The first building with an id keeps it; replacing the entry would drop a controller that is
    // already running.
    if (_buildingControllers.Contains(building.Id())) {
        Log::Error("중복된 건물 아이디가 있습니다!! : id={}, name={}", building.Id(), building.GetNode().Name());
        return nullptr;
    }
    if (BuildingData::Get(building.Id()) == nullptr) {
        return nullptr;
    }
    const auto controller = std::make_shared<BuildingController>();
    _buildingControllers.Set(building.Id(), controller);
    return controller.get();
}

void BuildingManager::Release() {
    // Controllers are released while the save data is still held, so a save they ask for on the
    // way out is still reserved.
    for (const auto& [id, controller] : _buildingControllers) {
        controller->Release();
    }
    _buildingControllers.Clear();
    _saveData = nullptr;
}

void BuildingManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave(1);
    }
}

void BuildingManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

BuildingController* BuildingManager::GetBuildingController(int id) const {
    // The map keeps ownership, so don't hold the raw pointer past Release.
    return _buildingControllers.ValueOr(id).get();
}

BuildingBase* BuildingManager::TryGetBuildingObject(int id) const {
    const BuildingController* controller = GetBuildingController(id);
    return controller != nullptr ? &controller->BuildingObject() : nullptr;
}

}  // namespace Zentoria::ForBuilding
