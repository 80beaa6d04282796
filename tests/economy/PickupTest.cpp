/*
 * Drops pieces around the hunter and checks them from the spawn to the credit in his cargo. Tests
 * call StackableItemHelper to spit pieces out, let game time pass with Wait, and then compare two
 * views: the nodes still lying or flying, and the amounts in the wallet. These change at different
 * moments, because a piece is credited while its node is still flying to him. The order of drop,
 * wait and check is therefore what carries the meaning, and the waiting times are chosen close to
 * the limits they test.
 */
#include <array>

#include "economy/LootTest.h"
#include "runtime/TimeManager.h"

namespace Zentoria {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class PickupTest : public LootTest {
protected:
    /// Only what happens within frames is measured.
    static Routine DropInAFrame(int pieces) {
        co_await NextFrame();
        DropAtHisFeet(Gold, pieces);
    }
};

TEST_F(PickupTest, EveryKindDropsAndHasItsIcons) {
    Begin();
    for (const auto& [kind, name] : Enum::Members<Kind>) {
        if (kind != Kind::Unknown) {
            const StackableItem* item = StackableItemPool::Get(kind);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->ItemType(), kind);
            EXPECT_GT(StackableItemHelper::GetItemTier(kind), 0);
            EXPECT_TRUE(StackableItemHelper::GetItemIcon(kind) && StackableItemHelper::GetItemPackageIcon(kind));
        }
    }
}

TEST_F(PickupTest, ThePiecesOfADropAddUpToItsAmount) {
    struct Case {
        std::int64_t amount;
        int pieceCount;
        std::vector<std::int64_t> pieces;
    };
    // The remainder of a division goes to the first pieces one unit at a time: 7 in 3 is 2 each
    // with 1 left over, so 3, 2, 2. No piece is ever empty, so 2 units asked for as 5 pieces give
    // just two. The fourth amount does not fit into 32 bits and would come out wrong if an int
    // were used on the way.
    const auto cases =
        std::to_array<Case>({{7, 3, {3, 2, 2}},
                             {2, 5, {1, 1}},
                             {5, 0, {}},
                             {10'000'000'001, 2, {5'000'000'001, 5'000'000'000}},
                             {300, 300, std::vector<std::int64_t>(300, 1)}});  // More than the list holds at first.
    Begin();
    for (const auto& [amount, pieceCount, pieces] : cases) {
        // Out of his reach, so that he collects nothing before the pieces are counted.
        StackableItemHelper::SpitOutFromHarvestableObject(Gold, amount, pieceCount, Hunter().Position() + OutOfReach);
        std::vector<std::int64_t> dropped;
        // Loose hands out a vector of its own, so returning pieces to the pool does not disturb
        // the loop. It also leaves nothing lying about for the next case.
        for (StackableItem* item : Loose()) {
            dropped.push_back(item->Amount());
            item->Return();
        }
        EXPECT_THAT(dropped, UnorderedElementsAreArray(pieces));
    }

    // Nothing to drop counts as a caller's mistake: it is reported as an error that names the
    // amount.
    StackableItemHelper::SpitOutFromHarvestableObject(Gold, 0, 3, {});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("amount=0")));
}

TEST_F(PickupTest, ADropLandsOnTheGroundWithinItsFan) {
    Begin();
    const Vec3 ground = Hunter().Position();
    int landed = 0;
    // The pieces start 2 above the ground and are thrown along (3, 5, 0), which is plain Right
    // once flattened. That is why the angles below are measured against Right, with half a degree
    // of tolerance on the 30 of the fan.
    StackableItemHelper::SpitOutFromHarvestableObject(
        Wood, 40, 40, ground + Math::Up * 2.0f, false, 1.0f, [&] { ++landed; }, {3.0f, 5.0f, 0.0f}, 30.0f);
    Wait(0.4);

    EXPECT_EQ(landed, 40);
    ASSERT_THAT(Loose(), SizeIs(40));
    for (const StackableItem* item : Loose()) {
        const Vec3 offset = item->GetNode().Position() - ground;
        EXPECT_NEAR(offset.y, 0.0f, 0.15f);
        // Accepts distances from 0.29 to 1.71 around the asked radius of 1.
        EXPECT_NEAR(Math::Length(Math::Flat(offset)), 1.0f, 0.71f);
        EXPECT_LE(Math::Angle(Math::Flat(offset), Math::Right), 30.5f);
    }
}

TEST_F(PickupTest, IsCreditedOnceAtTheTouchAndNotBeforeItsDelay) {
    Begin();
    DropAtHisFeet(Wood, 3);
    // The two waits close in on the delay: nothing after 0.85 s, the whole amount after 1.0 s.
    Wait(0.85);
    EXPECT_EQ(Carried(Wood), 0);
    Wait(0.15);
    EXPECT_EQ(Carried(Wood), 3);
    // Already credited, yet the three nodes are still on their way. When they are gone half a
    // second later the amount must not have grown, or a piece would count at the touch and again
    // on arrival.
    EXPECT_THAT(Loose(), SizeIs(3));
    Wait(0.5);
    EXPECT_EQ(Carried(Wood), 3);
    EXPECT_THAT(Loose(), IsEmpty());
    EXPECT_TRUE(Shows("背包 (3/"));
}

TEST_F(PickupTest, AFullCargoRefusesOnceATouchButTakesWhatIsPrecious) {
    Begin();
    int refusals = 0;
    Wallet::OnEat_DuringCargoMaxed += [&] { ++refusals; };
    // Stone takes up the whole cargo. Wood then finds no room, while the gem goes in above the
    // limit.
    Wallet::AddStackableItem_Cargo(Stone, Wallet::MaxCargo());
    DropAtHisFeet(Wood, 1);
    DropAtHisFeet(Gem, 1);
    Wait(1.2);
    EXPECT_TRUE(Shows("FULL") && Shows("bag is full") && Shows("Rare find"));
    // The wood keeps lying at his feet for these 3 seconds, so a refusal repeated in each frame
    // would show up in the count.
    Wait(3.0);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Carried(Wood), 0);
    EXPECT_EQ(Carried(Gem), 1);
    EXPECT_FALSE(Shows("bag is full") || Shows("Rare find"));

    // He need not step off and on again once there is room.
    Wallet::RemoveStackableItem_Cargo(Stone, 5);
    Wait(0.1);
    EXPECT_EQ(Carried(Wood), 1);
    EXPECT_FALSE(Shows("FULL"));
}

TEST_F(PickupTest, ExpiresOnTheGamesClockAndStartsAfreshWhenReused) {
    Begin();
    const Vec3 spot = Hunter().Position() + OutOfReach;
    StackableItemHelper::SpitOutFromHarvestableObject(Gold, 1, 1, spot);
    StackableItemHelper::SpitOutFromHarvestableObject(Wood, 1, 1, spot);
    TimeManager::StartStopMotion(5.0f);
    // The two checks enclose the expiry: both pieces lie there after 44 s, and one is gone after
    // 46 s.
    Wait(44.0);
    EXPECT_THAT(Loose(), SizeIs(2));
    Wait(2.0);
    ASSERT_THAT(Loose(), SizeIs(1));

    Loose().front()->Return();
    const StackableItem* reused = StackableItemPool::Get(Wood);
    // By now 86 s have passed since the first drop. The piece survives only if its age starts
    // again when the pool hands it out.
    Wait(40.0);
    EXPECT_THAT(Loose(), testing::ElementsAre(reused));
    EXPECT_FALSE(reused->Interactable());
}

TEST_F(PickupTest, DroppingAndCollectingAllocateNothingForEachPieceOnceWarm) {
    Begin();
    // The four rounds bring in 200 + 200 + 1 + 200 = 601 gold, far below this limit, so a full
    // cargo cannot disturb the measurement.
    Wallet::SetMaxCargo(100'000);
    // The saves of a round allocate, but as much for one piece as for many.
    const auto allocations = [this](int pieces) {
        Do("stats");
        Hunter().StartRoutine(DropInAFrame(pieces));
        Wait(2.0);
        EXPECT_THAT(Loose(), IsEmpty());
        const Json stats = Do("stats");
        // An average per frame times the number of frames gives the total of the round, which can
        // be compared even if rounds differ in frames.
        return stats["allocations_per_frame"].get<double>() * stats["frames"].get<double>();
    };
    // Two rounds of the full size come first and are not judged, so that pools and lists have
    // grown to 200 pieces.
    allocations(200);
    allocations(200);
    const double forOne = allocations(1);
    // 199 further pieces may cost less than 20 allocations together, so a single one for each
    // piece would fail by far.
    EXPECT_LT(allocations(200), forOne + 20.0);
}

}  // namespace
}  // namespace Zentoria
