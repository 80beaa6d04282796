#pragma once

#include "economy/buildings/BuildingBase.h"

namespace Zentoria::ForBuilding {

/// Buying it gives the player the button that takes him home from anywhere.
class Portal final : public BuildingBase {
public:
    int MaxLevel() const override { return 1; }

private:
    void OnInstalled(bool isNewBuilding) override;
};

}  // namespace Zentoria::ForBuilding
