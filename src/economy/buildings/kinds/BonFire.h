#pragma once

#include "economy/buildings/BuildingBase.h"

namespace Engine {
class Animator;
}
namespace Zentoria::ArcadeWorld::Interaction {
class HomePlace;
}

namespace Zentoria::ForBuilding {

/// The hunter's home. Its level raises his attack and health, and caps the levels of the other buildings.
class BonFire final : public BuildingBase {
public:
    static constexpr float C_HOMEPLACE_RANGE_AFTER_PURCHASE = 4.0f;

    int MaxLevel() const override;
    std::vector<BuildingUpgradeInfo> GetUpgradeInfos(int curLevel) const override;
    const std::vector<CurrencyInfo>* GetUpgradeCostInfos(int curLevel) const override;
    void OnUpgradeLevel(int level) override;
    /// Home is never hidden.
    void SetRender(bool /*isRender*/) override { BuildingBase::SetRender(true); }

    // Set by the template.
    Ref<Animator> _chestBoxAnim;  ///< With "Box_Open" and "Box_Close".
    Ref<HomePlace> _homePlace;

private:
    void OnInit() override;
    void OnRelease() override;
    void OnInstalled(bool isNewBuilding) override;
    void OnClickUpgradeButton() override;

    void OpenChestBox();
    void CloseChestBox();
};

}  // namespace Zentoria::ForBuilding
