#pragma once

#include "economy/buildings/BuildingBase.h"

namespace Zentoria::ForBuilding {

/// Offers weapon draws for as long as the hunter stands at its door. It is upgraded in a popup of its own, which also
/// tells the quests of its level.
class Smithy final : public BuildingBase {
public:
    int MaxLevel() const override;
    std::vector<BuildingUpgradeInfo> GetUpgradeInfos(int curLevel) const override;
    const std::vector<CurrencyInfo>* GetUpgradeCostInfos(int curLevel) const override;
    void OnUpgradeLevel(int level) override;

private:
    void OnInstalled(bool isNewBuilding) override;
    void OnEnterBuildingRange() override;
    void OnExitBuildingRange() override;
    void OnClickUpgradeButton() override;

    void OnGachaViewClosed();
    void OnUpgradePopupClosed();
};

}  // namespace Zentoria::ForBuilding
