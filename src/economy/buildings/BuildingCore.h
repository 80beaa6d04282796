#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {
class BuildingPlace;
class PurchasePlace;
}  // namespace Zentoria::ArcadeWorld::Interaction
namespace Zentoria::Tutorial {
class OnBoardingFieldArrow;
}

namespace Zentoria::ForBuilding {

class BuildingInteractionForm;

/// The parts that every building has, whatever its kind.
class BuildingCore : public BehaviourBase {
public:
    Node& ModelZeroBuilt() const { return *_modelZeroBuilt; }
    Node& ModelPurchaseBuilt() const { return *_modelPurchaseBuilt; }
    Node& ModelFullBuilt() const { return *_modelFullBuilt; }
    Node& BuildEffect() const { return *_buildEffect; }
    Interaction::PurchasePlace& PurchasePlace() const { return *_purchasePlace; }
    BuildingPlace& UpgradeRange() const { return *_upgradeRange; }
    BuildingPlace& BuildingRange() const { return *_buildingRange; }
    OnBoardingFieldArrow* FocusingArrow() const { return _focusingArrow; }
    BuildingInteractionForm& UpgradePanel() const { return *_upgradePanel; }

    // Set by the template.
    Ref<Node> _modelZeroBuilt;      ///< The bare plot, shown until the building is installed.
    Ref<Node> _modelPurchaseBuilt;  ///< The building site, shown while it is for sale.
    Ref<Node> _modelFullBuilt;      ///< Holds the level's model; a change of level destroys all its children.
    Ref<Node> _buildEffect;         ///< Where the install effect plays.
    Ref<Interaction::PurchasePlace> _purchasePlace;
    Ref<BuildingPlace> _upgradeRange;          ///< Shows the upgrade button.
    Ref<BuildingPlace> _buildingRange;         ///< Starts what the building is for.
    Ref<OnBoardingFieldArrow> _focusingArrow;  ///< Optional.
    Ref<BuildingInteractionForm> _upgradePanel;
};

}  // namespace Zentoria::ForBuilding
