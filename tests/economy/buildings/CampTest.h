/*
 * Furnishes the level yard with the camp and gives tests short ways to act on it. A test first
 * starts the game with Begin or Launch, then reaches buildings by id, puts them on sale or
 * installs them, and walks the hunter to pads and doors. Wallet and tutorial progress are reached
 * through static calls, so these helpers need no state of their own.
 */
#pragma once

#include "content/buildings/Camp.h"
#include "data/currency/UserCurrencyManager.h"
#include "drive/Walker.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"
#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/PurchasePlace.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "play/YardTest.h"
#include "world/world/World.h"
#include "world/world/WorldManager.h"

namespace Zentoria {

/// The shipped buildings on the level yard. The first ladder leads over its wall.
class CampTest : public YardTest {
protected:
    using enum E_StackableItemType;
    // Unscoped, so that the names pass as the int ids the helpers take. The numbers have to match
    // the buildings' own ids, since Building looks them up by these.
    enum BuildingId { BonfireId = 1, ChestHouseId, SmithyId, MillId, QuarryId, PortalId, ShopId, LadderId = 101 };

    CampTest() {
        // Set in the constructor, so that a test can still wrap it with additions before it starts
        // the game.
        furnish = [](Node& yard) {
            Content::PlaceBuildings(*yard.Get<World>(), yard,
                                    {.bonfire = {-8, 0, -6},
                                     .chestHouse = {-18, 0, -6},
                                     .smithy = {-8, 0, -17},
                                     .lumbermill = {8, 0, 3},
                                     .quarry = {18, 0, 3},
                                     .portal = {8, 0, -6},
                                     .costumeShop = {2, 0, -17},
                                     .ladderStage3 = {{-4, 0, WallZ - 1}, {-4, 0, WallZ + 2.5f}},
                                     .ladderStage4 = {{-20, 0, 20}, {-20, 0, 24}},
                                     .stairStage6 = {{20, 0, 20}, {20, 0, 25}}});
        };
    }

    // The result of the lookup is dereferenced unchecked. The id must belong to a registered
    // building, and the world must be running.
    static BuildingBase& Building(int id) { return *WorldManager::Instance().TryGetBuildingObject(id); }
    // Without the cargo, which Carried reads separately. What he has altogether is the sum of
    // both.
    static std::int64_t Owned(E_StackableItemType type) { return UserCurrencyManager::GetStackableItemAmount(type); }
    static std::int64_t Carried(E_StackableItemType type) {
        return UserCurrencyManager::GetStackableItemAmount_Cargo(type);
    }
    static void Give(E_StackableItemType type, std::int64_t amount) {
        UserCurrencyManager::AddStackableItem(type, amount, false);
    }

    // Moves the tutorial of the whole game to the step this building waits for, not just the
    // building.
    static void PutOnSale(int id) { OnBoardingManager::SetTutoProgress(Building(id).UnlockTutoProgress()); }
    /// Without paying.
    static void Install(int id, int level = 1) {
        // Passes through Purchasable before Installed, as a purchase would. A higher level is set
        // afterwards: the number first, then OnUpgradeLevel to have the building follow it.
        BuildingController& controller = *Building(id).Controller();
        controller.CheatChangeState(BuildingStateType::Purchasable);
        controller.CheatChangeState(BuildingStateType::Installed);
        if (level > 1) {
            controller.SetBuildingLevel(level);
            controller.OnUpgradeLevel(false);
        }
    }

    /// As near as he can come.
    void WalkTo(Vec3 goal) {
        Drive::Walker walker(Game());
        // Ends on any result other than Walking, not just on arrival within 0.3. The tests notice
        // a missed goal by what then fails to happen.
        while (walker.StepToward(goal, 0.3f) == Drive::Walker::Progress::Walking) {
        }
        walker.Stop();
    }
    void WalkToPad(int id) { WalkTo(Building(id).PurchaseRange().GetNode().Position()); }
    void WalkToDoor(int id) { WalkTo(Building(id).BuildingRange().GetNode().Position()); }
    /// From the place of its pad.
    void OpenUpgradeView(int id) {
        WalkToPad(id);
        // Time for the button to appear after the arrival, and after the tap for the view to open.
        Wait(0.7);
        Tap("BTN_Interaction");
        Wait(0.7);
    }
};

}  // namespace Zentoria
