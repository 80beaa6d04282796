/*
 * Lets the hunter harvest crops, collect what falls and unload it at a home circle, and accounts
 * for every unit on the way. A unit lies about, is carried as cargo or is owned, so the tests add
 * up these places and compare the sum with what the crops should yield. Hits on the crops are also
 * made directly, to check their health and regrowth without him.
 */
#include "content/economy/Harvestables.h"
#include "content/economy/Places.h"
#include "economy/LootTest.h"

namespace Zentoria {
namespace {

using Content::Crop;

class HarvestTest : public LootTest {
protected:
    static std::int64_t LyingAbout(Kind kind) {
        std::int64_t amount = 0;
        for (const StackableItem* item : Loose()) {
            amount += item->ItemType() == kind ? item->Amount() : 0;
        }
        return amount;
    }

    static HomePlace& HomeAt(Vec3 offset) {
        Node& yard = Yard();
        yard.SetPosition(yard.Position() + offset);
        HomePlace& home = Content::AddHomeCircle(yard, yard);
        home.Init();
        return home;
    }
};

TEST_F(HarvestTest, TheHunterUsesUpEachCropAndBringsEveryUnitHome) {
    Begin();
    const Vec3 start = Hunter().Position();
    for (const auto& [crop, kind, amount] :
         {std::tuple(Crop::Tree, Wood, 12), std::tuple(Crop::Rock, Stone, 12), std::tuple(Crop::Grass, Gold, 6)}) {
        // Three units for each health point: a tree or rock has 4 and yields 12, grass yields 6.
        SCOPED_TRACE(Enum::Name(kind));
        Hunter().ForceMove(start);
        // At the very edge of its work area, and behind him.
        HarvestableObject& object = Content::AddHarvestable(Yard(), crop, 3, {0.0f, 0.0f, -1.4f});
        ASSERT_TRUE(RunUntil([&] { return object.IsHarvestComplete(); }, 15.0));
        Wait(1.5);
        EXPECT_FALSE(Hunter().InInteraction());
        // Some units may not have been picked up yet, so both places count here.
        EXPECT_EQ(Carried(kind) + LyingAbout(kind), amount);
        object.GetNode().Destroy();

        for (const StackableItem* item : Loose()) {
            if (item->Interactable()) {
                Hunter().ForceMove(item->GetNode().Position());
                Wait(0.5);
            }
        }
        EXPECT_EQ(Carried(kind), amount);

        HomePlace& home = HomeAt({});
        Wait(2.0);
        EXPECT_EQ(Owned(kind), amount);
        EXPECT_EQ(Wallet::CurCargo(), 0);
        // Otherwise the next crop, harvested at the same start, would be unloaded before its cargo
        // is counted.
        home.GetNode().SetPosition(start + OutOfReach);
        Wait(0.1);
    }
}

TEST_F(HarvestTest, RegrowthCountsFromTheLastLossAndWorkersDropNothing) {
    Begin();
    HarvestableObject& tree = Content::AddHarvestable(Yard(), Crop::Tree, 1, OutOfReach);
    tree._refillDuration = 5.0f;
    Wait(0.1);
    // Two blows cost one health point, so this pair takes the tree from 4 to 3 and starts its 5
    // seconds.
    tree.TryHarvest();
    tree.TryHarvest();
    Wait(4.9);
    EXPECT_TRUE(tree.TryHarvest());  // It costs nothing, and so delays nothing.
    EXPECT_EQ(tree.Hp(), 3);
    // Now 5.1 seconds after the loss. Had the single blow at 4.9 restarted the wait, the health
    // would still be 3.
    Wait(0.2);
    EXPECT_EQ(tree.Hp(), 4);

    // The blow that was left over still counts.
    for (int blow = 0; blow < 7; ++blow) {
        // With the blow left over, seven make eight, enough for all 4 points. The losses come two
        // seconds apart and span six, so a wait of 5 counted from the first of them would refill
        // the tree midway.
        tree.DecreaseHp();
        Wait(1.0);
    }
    EXPECT_FALSE(tree.TryHarvest());
    // The one unit is from the first pair of blows; DecreaseHp drops nothing.
    EXPECT_EQ(LyingAbout(Wood), 1);
    EXPECT_TRUE(tree._fullToEmptySkin.back()->IsActiveSelf() && !tree._fullToEmptySkin.front()->IsActiveSelf());

    tree.GetNode().SetActive(false);
    tree.GetNode().SetActive(true);
    Wait(5.1);
    // One refill brings back all 4 points at once, even though the tree was switched off and on.
    EXPECT_EQ(tree.Hp(), 4);
}

TEST_F(HarvestTest, AnAxeLeavesTheRockBesideTheTreeAlone) {
    Begin();
    HarvestableObject& rock = Content::AddHarvestable(Yard(), Crop::Rock, 1, {0.3f, 0.0f, -1.3f});
    rock._isEnable = false;
    HarvestableObject& tree = Content::AddHarvestable(Yard(), Crop::Tree, 1, {0.0f, 0.0f, -1.3f});
    ASSERT_TRUE(RunUntil([&] { return tree.IsHarvestComplete(); }, 15.0));
    // The rock stands 0.3 from the tree, within easy reach of the swings, and must keep its full
    // health.
    EXPECT_EQ(rock.Hp(), 4);
}

TEST_F(HarvestTest, QuittingAtAnyMomentOfUnloadingKeepsTheCargo) {
    std::int64_t gathered = 0;
    // Each run quits at a different point of the unloading, and the next one starts from its save.
    for (const double seconds : {0.02, 0.2, 0.6}) {
        EarlierRun([&] {
            Wallet::AddStackableItem_Cargo(Wood, 12);
            HomeAt({});
            Wait(seconds);
        });
        gathered += 12;
    }
    Begin();
    Wait(2.0);
    // Units may be split between the two places, but three runs of 12 must still add up to 36.
    EXPECT_EQ(Owned(Wood) + Carried(Wood), gathered);
}

}  // namespace
}  // namespace Zentoria
