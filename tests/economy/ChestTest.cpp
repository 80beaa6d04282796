/*
 * Follows chests from the spawner in the yard, on the hunter's back, into the chest house and
 * through the reward screens. Tests that need a save play an EarlierRun first and then Begin again
 * on what it left behind, with notes carrying values across. BuildStore must come before
 * OpenStore, which walks to the door and expects the management view to open there.
 */
#include "content/economy/Chests.h"
#include "data/statics/ChestData.h"
#include "data/statics/ChestSpawnerData.h"
#include "economy/chests/ChestManagementView.h"
#include "economy/chests/ChestRewardListView.h"
#include "economy/chests/ChestRewardView.h"
#include "economy/chests/ChestSpawner.h"
#include "economy/chests/ChestStore.h"
#include "economy/chests/FieldChest.h"
#include "gear/GearTest.h"

namespace Zentoria {
namespace {

class ChestTest : public GearTest {
protected:
    static constexpr int Silver = 2;
    static constexpr Vec3 Dais{-18, 0, -20};

    // The capture copies the furnish of the base class before it is replaced, so the camp is still
    // built first. Calling the member itself inside the lambda would recurse without end. The
    // spawner is set anew whenever a yard is furnished.
    ChestTest() {
        furnish = [this, camp = furnish](Node& yard) {
            camp(yard);
            spawner = Content::AddChestSpawner(yard, "Chest_Stage1", Dais).Get<ChestSpawner>();
        };
    }

    // The cast is unchecked: it holds as long as the building under ChestHouseId is a ChestStore.
    static ChestStore& Store() { return static_cast<ChestStore&>(Building(ChestHouseId)); }
    static bool IsMarkedReady() { return Store()._canvas_BoxComplete->IsActiveSelf(); }

    void BuildStore(int level = 1) {
        OpenMenus();
        Install(ChestHouseId, level);
        Wait(4.0);
    }
    // A failed ASSERT_TRUE leaves this helper but not the test that called it.
    void OpenStore() {
        WalkToDoor(ChestHouseId);
        Wait(0.8);
        ASSERT_TRUE(IsOpen<ChestManagementView>());
    }
    // Expects the reward view to be open already; otherwise the loop is skipped. It ends when a
    // press on the last card closes the view, and the list that follows hands over the rewards.
    void LookThroughRewards() {
        for (int card = 0; IsOpen<ChestRewardView>(); ++card) {
            Shot(fmt::format("chest_reward{}", card));
            Press({"BTN_NextReward"});
        }
        Wait(0.5);
        Shot("chest_list");
        Press({"BTN_TakeRewards"});
    }

    Ref<ChestSpawner> spawner;
};

TEST_F(ChestTest, AChestIsCarriedHomeWaitedOutAndOpenedOnce) {
    EarlierRun([this] {
        BuildStore();
        WalkTo(Dais);
        ASSERT_TRUE(RunUntil([] { return Hunter().IsCarryingChest(); }, 5));
        Wait(1.0);
        Shot("chest_carried");
        WalkTo(Store().GetNode().Position() + Content::ChestInsertSpot);
        Wait(0.5);
        // One chest fills a house of level 1. It cannot be opened yet, since its wait has just
        // begun.
        ASSERT_TRUE(ChestManager::IsFullSlot());
        EXPECT_FALSE(ChestManager::TryGetReward_RevealedChest_AtSlot(0));
        Shot("chest_yard");
        EXPECT_TRUE(RunUntil(&IsMarkedReady, 7)) << "The first chest is a quick one";

        OpenStore();
        Press({"BTN_OpenChest0"});
        LookThroughRewards();
        EXPECT_GT(Owned(Stackable_Gold), 0);
        // Noted after the rewards are taken, so that the next run can prove they were saved and
        // not paid twice.
        notes = State()["items"];
        Press({"BTN_Close"});
        EXPECT_FALSE(IsMarkedReady());
    });
    Begin();
    EXPECT_EQ(State()["items"], notes);
    EXPECT_EQ(WeaponManager::OwnList().Count(), 1);
    EXPECT_FALSE(ChestManager::IsFullSlot());
    // The spawner starts the new run empty and has to wait before it puts out another chest.
    EXPECT_FALSE(spawner->IsChestSpawned());
    EXPECT_TRUE(RunUntil([this] { return spawner->IsChestSpawned(); }, 65));
}

TEST_F(ChestTest, TheWaitGoesOnWhileTheGameIsClosedAndAClockPutBackOpensNothing) {
    EarlierRun([this] {
        BuildStore(5);
        // Without this the first chest would be a quick one and not take the time that its row
        // gives.
        OnBoardingManager::SetFirstChestAcquired(true);
        for (const int kind : {Silver, 3, 4, 5}) {
            ChestManager::AcquireChest(kind);
        }
        notes = ChestData::Get(Silver)->RevealTimeSec;
    });
    constexpr double Day = 86'400;
    // The clock now stands a day before the save, so no chest may count as ready.
    options.now = options.now.AddSeconds(-Day);
    EarlierRun([this] {
        WaitUntilIdle();
        OpenStore();
        EXPECT_FALSE(IsMarkedReady());
        EXPECT_FALSE(ChestManager::TryGetReward_RevealedChest_AtSlot(0));
    });
    // Takes back the day and adds the silver chest's own wait. Slot 0 is then ready, while the
    // next kind in slot 1 must still refuse to open.
    options.now = options.now.AddSeconds(Day + notes.get<double>());
    Begin();
    EXPECT_TRUE(IsMarkedReady());
    Shot("chest_full_yard");
    WalkTo(StartPoint);
    OpenStore();
    Shot("chest_house");
    EXPECT_FALSE(ChestManager::TryGetReward_RevealedChest_AtSlot(1));
    Press({"BTN_OpenChest0"});
    EXPECT_TRUE(IsOpen<ChestRewardView>());
}

TEST_F(ChestTest, AChestDroppedAndLiftedAgainLeavesTheSpawnersNextOneAlone) {
    Launch();
    BuildStore(2);
    WalkTo(Dais);
    ASSERT_TRUE(RunUntil([] { return Hunter().IsCarryingChest(); }, 5));
    Wait(1.0);
    // Six units from the dais, so that the dropped chest lies clear of the one that the spawner
    // puts out next.
    WalkTo(Dais + Vec3(0, 0, -6));
    // Found while he still carries it, because it is looked up among his children.
    const Ref<FieldChest> chest = Hunter().GetNode().GetAllInChildren<FieldChest>().at(0);
    Hunter().TerminateState();
    WalkTo(StartPoint);
    ASSERT_FALSE(Hunter().IsCarryingChest());
    ASSERT_TRUE(RunUntil([this] { return spawner->IsChestSpawned(); }, 65));

    EXPECT_NEAR(chest->GetNode().Position().y, 0.0f, 0.2f);
    // He comes in along x at the chest's own depth, away from the dais, where he might lift the
    // other chest.
    WalkTo(chest->GetNode().Position() + Vec3(6, 0, 0));
    WalkTo(chest->GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return Hunter().IsCarryingChest(); }, 5));
    Wait(1.0);
    // Lifting the old chest must not be taken for the spawner's own chest leaving.
    EXPECT_TRUE(spawner->IsChestSpawned());
}

TEST_F(ChestTest, TheShopTakesItsPriceOrNothingAndUsesNoSlot) {
    Launch();
    BuildStore();
    Give(Stackable_Gem, 20);
    OpenStore();
    Shot("chest_house_empty");
    Press({"BTN_BuySilver"});
    // Twenty gems are too few for the silver chest, and nothing is taken in part.
    EXPECT_EQ(Owned(Stackable_Gem), 20);
    EXPECT_FALSE(IsOpen<ChestRewardView>());

    Press({"BTN_BuyWooden"});
    EXPECT_LT(Owned(Stackable_Gem), 10) << "Only the few that the chest held";
    EXPECT_EQ(WeaponManager::OwnList().Count(), 1);
    // One stored chest would fill a house of level 1, so a free slot shows that the bought one was
    // opened at once.
    EXPECT_FALSE(ChestManager::IsFullSlot());
}

}  // namespace
}  // namespace Zentoria
