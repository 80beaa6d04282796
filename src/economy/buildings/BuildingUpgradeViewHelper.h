#pragma once

#include <string>
#include <vector>

#include "data/currency/CurrencyInfo.h"
#include "economy/buildings/BuildingUpgradeInfo.h"
#include "runtime/views/IViewBase.h"

namespace Quillfen::Statics {
struct BuildingData;
}

namespace Zentoria::ForBuilding {

class BuildingBase;
class BuildingController;

/// The rules of upgrading a building, for the views that offer it. Upgrades are paid from the owned stock alone.
class BuildingUpgradeViewHelper {
public:
    /// Turns to the building whose id is the one item of `datas`.
    bool TryShow(ViewArgs datas);
    /// Takes the guide arrow away when it is teaching this upgrade.
    void Hide();

    std::string GetName() const;
    int GetCurLevel() const;
    int GetMaxLevel() const;
    bool IsMaxLevel() const;
    /// Whether the bonfire's level allows another level.
    bool IsUnderTechLevelLimit() const;
    static int BonfireLevel();

    std::vector<BuildingUpgradeInfo> TryGetBuildingUpgradeInfos() const;
    /// The price of the next level; null at the top level.
    const std::vector<CurrencyInfo>* TryGetCurrencyInfos() const;
    std::int64_t GetCurrencyAmount(E_StackableItemType type) const;
    SpritePtr GetStackableIcon(E_StackableItemType type) const;

    bool CanUpgrade() const;
    /// Pays and raises the level, or says in a toast why not and pays nothing.
    bool TryUpgradeBuilding();

    void SetInfoToastPosition(Vec3 position) { _infoToastPosition = position; }
    void SetOnboardingUIArrow(Vec3 position);
    static void ShowLobbyButtonViewOnboarding();

private:
    /// What stands in the way of the upgrade; empty when nothing does.
    std::string_view Refusal() const;
    bool IsBeingTaught() const;

    int _buildingId = -1;
    Ref<BuildingController> _buildingController;
    Ref<BuildingBase> _buildingBase;
    const BuildingData* _buildingData = nullptr;
    Vec3 _infoToastPosition;
};

}  // namespace Zentoria::ForBuilding
