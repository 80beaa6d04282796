#pragma once

#include <memory>
#include <span>

#include "Zentoria.h"

namespace Zentoria::SaveData {
class SaveData_Building;
}

namespace Zentoria::ForBuilding {

class BuildingBase;
class BuildingController;

/// Gives every building of the stage its controller and its saved record. The `WorldManager` owns it.
class BuildingManager final : public Object {
public:
    /// The ids that code relies on.
    enum class BuildingNameType { BonFire = 1, Smithy = 3, LumberMill = 4, LadderStage3 = 101, LadderStage4 = 102 };

    BuildingManager();
    ~BuildingManager() override;

    /// A building whose id is taken, or is not in the table, is logged and left out.
    void Init(std::span<const Ref<BuildingBase>> buildings);
    void Release();

    void ReserveSave();
    void ReserveLoosySave();

    // Null for an unknown id.
    BuildingController* GetBuildingController(int id) const;
    BuildingBase* TryGetBuildingObject(int id) const;

    /// 0 until the bonfire is built.
    int BonfireLevel() const { return _bonfireLevel; }
    void SetBonFireLevel(int level) { _bonfireLevel = level; }

private:
    BuildingController* GenerateBuildingProperty(const BuildingBase& building);

    std::shared_ptr<SaveData_Building> _saveData;
    OrderedMap<int, std::shared_ptr<BuildingController>> _buildingControllers;
    int _bonfireLevel = 0;
};

}  // namespace Zentoria::ForBuilding
