#pragma once

#include "economy/buildings/BuildingBase.h"
#include "economy/chests/ChestManager.h"

namespace Zentoria::ArcadeWorld::Interaction {
class InteractionPlace;
}

namespace Zentoria::ForBuilding {

class FieldChestSlotModule;

/// Takes the chests that the hunter carries home and opens them in time. Each level adds a slot.
class ChestStore final : public BuildingBase {
public:
    int MaxLevel() const override;
    int GetLimitMaxLevel() const override;
    std::vector<BuildingUpgradeInfo> GetUpgradeInfos(int curLevel) const override;
    const std::vector<CurrencyInfo>* GetUpgradeCostInfos(int curLevel) const override;
    void OnUpgradeLevel(int level) override;

    static void InsertBox();
    void CheckBoxRevealReady();
    void ShowCompletedUI() { _canvas_BoxComplete->SetActive(true); }
    void HideCompletedUI() { _canvas_BoxComplete->SetActive(false); }
    /// Moves the building range out of the way of a second row of slots.
    void RecalculateInteractionPlacePosition(int unlockedSlotCount);

    // Set by the template.
    Ref<InteractionPlace> _interactionPlace_InsertBox;
    Ref<Node> _canvas_BoxComplete;  ///< Shown while some chest is ready.
    Ref<FieldChestSlotModule> _chestSlotModule;

private:
    void OnInit() override;
    void OnRelease() override;
    void OnInstalled(bool isNewBuilding) override;
    void OnEnterBuildingRange() override;
    void OnExitBuildingRange() override;
    void OnClickUpgradeButton() override { OpenUpgradeView(); }

    void OnChestAcquired(const ChestStatusPtr& chestStatus);
    void OnChestOpened(const ChestStatusPtr& chestStatus);
    void OnChestRevealReady(const ChestStatusPtr& /*chestStatus*/) { ShowCompletedUI(); }
    void OnChangeMaxSlotCount(int unlockedSlotCount);
    void OnScreenClosed();
};

}  // namespace Zentoria::ForBuilding
