#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/currency/CurrencyInfo.h"
#include "economy/buildings/BuildingCore.h"
#include "economy/buildings/BuildingStateType.h"
#include "economy/buildings/BuildingUpgradeInfo.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::ForBuilding {

class BuildingController;

/// A building of the scene. It is hidden until its tutorial step arrives, then for sale on its pad, then installed for
/// good. Its `BuildingController` takes it through that life; a subclass says what the kind does once it stands.
class BuildingBase : public BehaviourBase {
public:
    static constexpr std::string_view MODEL_PATH = "Building/";

    // What a kind answers

    virtual int MaxLevel() const = 0;
    /// The highest level within reach now: the bonfire's level caps some kinds.
    virtual int GetLimitMaxLevel() const { return MaxLevel(); }
    /// The lines of the upgrade view; none for a kind without levels.
    virtual std::vector<BuildingUpgradeInfo> GetUpgradeInfos(int /*curLevel*/) const { return {}; }
    /// The price of the level after `curLevel`, which lives in the tables; null at the top level.
    virtual const std::vector<CurrencyInfo>* GetUpgradeCostInfos(int /*curLevel*/) const { return nullptr; }
    /// After every upgrade, and after `OnInstalled` on every purchase and load.
    virtual void OnUpgradeLevel(int /*level*/) {}
    virtual void SetRender(bool isRender);

    // For the controller

    void Init(BuildingController& controller);
    void Release();
    void InitInstalled(bool isNewBuilding);
    void ReleaseInstalled();
    void ShowInstallEffect();

    void SetIsEnableZeroModel(bool enable) { _buildingCore->ModelZeroBuilt().SetActive(enable); }
    void SetIsEnablePurchaseModel(bool enable) { _buildingCore->ModelPurchaseBuilt().SetActive(enable); }
    void SetIsEnableBuildingModel(bool enable) { _buildingCore->ModelFullBuilt().SetActive(enable); }
    void SetIsEnableUpgradeRange(bool enable);

    // For everybody

    int Id() const { return _id; }
    /// Null until the stage is loaded.
    BuildingController* Controller() const { return _controller; }
    BuildingStateType BuildingState() const;
    bool IsInstalled() const { return BuildingState() == BuildingStateType::Installed; }
    /// At least 1, also before it is installed.
    int CurLevel() const;
    BuildingInteractionForm& UpgradePanel() const { return _buildingCore->UpgradePanel(); }
    PurchasePlace& PurchaseRange() const { return _buildingCore->PurchasePlace(); }
    BuildingPlace& BuildingRange() const { return _buildingCore->BuildingRange(); }
    bool IsShowInteractionPlace() const { return _showInteractionPlace; }
    E_TutoProgress UnlockTutoProgress() const { return _unlockingTutoProgress; }
    E_TutoProgress UpgradeTutoProgress() const { return _upgradeTutoProgress; }

    void ShowFocusingArrow();
    void HideFocusingArrow();

    // Set by the template.
    int _id = 1;  ///< Its `BuildingData` row, and its key in the save.
    Ref<BuildingCore> _buildingCore;
    E_TutoProgress _unlockingTutoProgress = E_TutoProgress::None;  ///< A change to exactly this step puts it on sale.
    E_TutoProgress _upgradeTutoProgress = E_TutoProgress::None;    ///< During this step the arrow guides its upgrade.
    bool _showInteractionPlace = true;                             ///< Whether it has a use for the building range.
    Vec3 _effectOffset;
    float _effectScale = 1.0f;

protected:
    /// The state still reads `NotVisible` here, whatever was saved.
    virtual void OnInit() {}
    virtual void OnRelease() {}
    /// On every load too; `isNewBuilding` only right after the purchase.
    virtual void OnInstalled(bool /*isNewBuilding*/) {}
    virtual void OnClickUpgradeButton() {}

    /// These two hide and show the bars over the hunter's head, then call their hooks.
    virtual void EnterBuildingRange();
    virtual void ExitBuildingRange();
    virtual void OnEnterBuildingRange() {}
    virtual void OnExitBuildingRange() {}

    /// Replaces the model by the template of that name. The old one stays when there is no such template.
    void GenerateBuildingModel(std::string_view prefabName);

    /// Zooms in and opens the `BuildingUpgradeView`; closing it brings the camera and the upgrade button back.
    void OpenUpgradeView();
    /// Tells the quests which level it has.
    void ReportLevel() const;

    int NextLevel(int curLevel) const { return std::min(MaxLevel(), curLevel + 1); }

private:
    void EnterUpgradeRange();
    void ExitUpgradeRange();
    void OnUpgradeViewClosed();

    bool _init = false;
    Ref<BuildingController> _controller;
};

}  // namespace Zentoria::ForBuilding
