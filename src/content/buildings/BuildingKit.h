#pragma once

#include "content/economy/Chests.h"
#include "economy/buildings/BuildingBase.h"

namespace Zentoria::Content {

/// A building of the camp is the template at this path + its key in `BuildingData`. It stands unrotated, with its front
/// toward the camera, which is -z.
inline constexpr std::string_view CampFolder = "Camp/";

/// The turn that has a model, which faces +z, look that way.
inline constexpr Vec3 TowardCamera{0.0f, 180.0f, 0.0f};

/// Where the parts of a building lie around its origin. The defaults suit a house.
struct Plot {
    int id = 0;
    E_TutoProgress unlockStep = E_TutoProgress::None;
    E_TutoProgress upgradeStep = E_TutoProgress::None;
    Vec2 body{4.0f, 3.0f};  ///< The width and depth that nobody can walk through; zero for none.
    /// The hunter must not touch the door while he stands on the pad, or the building's screen opens on purchase.
    Vec3 pad{1.9f, 0.0f, -3.4f};
    Vec3 door{-1.2f, 0.0f, -2.6f};   ///< The middle of the building range.
    float doorRadius = 0.8f;         ///< 0 for a building that has no use for that range.
    Vec3 button{1.5f, 3.0f, -1.8f};  ///< Clear of the bars of a hunter who stands on the pad.
};

/// Gives the building, which is on the root of its template, all that every kind has: the plot, the building site, the
/// pad, both ranges, the upgrade button and the tutorial's arrows. The kind's own parts are the caller's to add.
///
///     Template::Register("Camp/Smithy", [](Node& root) {
///         auto& smithy = root.Add<Smithy>();
///         AssembleBuilding(smithy, plots::Smithy);
///         AddDoormat(smithy, "anvil");
///     });
void AssembleBuilding(BuildingBase& building, const Plot& plot);

/// Marks the building range with a circle and one of the interface's icons.
void AddDoormat(BuildingBase& building, std::string_view icon);

namespace plots {

using enum E_TutoProgress;

inline constexpr Plot Bonfire{.id = 1,
                              .unlockStep = PurchaseBonFire,
                              .upgradeStep = UpgradeBonFire,
                              .body = {1.7f, 1.7f},
                              .pad = {0.0f, 0.0f, -2.9f},
                              .doorRadius = 0.0f,
                              .button = {2.0f, 1.7f, 0.0f}};
inline constexpr Plot ChestHouse{.id = 2,
                                 .unlockStep = PurchaseKeyHouse,
                                 .upgradeStep = UpgradeKeyHouse,
                                 .pad = {-0.5f, 0.0f, -3.4f},
                                 .door = ChestCounterSpot,
                                 .doorRadius = 0.9f,
                                 .button = {1.6f, 2.6f, -1.8f}};
inline constexpr Plot Smithy{.id = 3, .unlockStep = PurchaseSmithy, .upgradeStep = UpgradeSmithyGacha};
inline constexpr Plot Lumbermill{.id = 4,
                                 .unlockStep = PurchaseWoodHouse,
                                 .upgradeStep = UpgradeWoodHouse,
                                 .door = {-1.2f, 0.0f, -2.8f},
                                 .doorRadius = 1.5f};
inline constexpr Plot Quarry{.id = 5,
                             .unlockStep = PurchaseStoneHouse,
                             .upgradeStep = UpgradeStoneHouse,
                             .door = {-1.2f, 0.0f, -2.8f},
                             .doorRadius = 1.5f};
inline constexpr Plot Portal{
    .id = 6, .unlockStep = PurchasePortal, .body = {3.4f, 1.0f}, .pad = {0.0f, 0.0f, -2.8f}, .doorRadius = 0.0f};
inline constexpr Plot CostumeShop{.id = 7, .unlockStep = PurchaseCostumeStore};

}  // namespace plots
}  // namespace Zentoria::Content
