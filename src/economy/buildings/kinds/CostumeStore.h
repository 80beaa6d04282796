#pragma once

#include "economy/buildings/BuildingBase.h"

namespace Zentoria::ForBuilding {

/// Shows the costumes for as long as the hunter stands at its door.
class CostumeStore final : public BuildingBase {
public:
    int MaxLevel() const override { return 1; }

private:
    void OnInstalled(bool isNewBuilding) override;
    void OnEnterBuildingRange() override;
    void OnExitBuildingRange() override;
};

}  // namespace Zentoria::ForBuilding
