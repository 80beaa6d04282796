/*
 * Puts a purchase pad under the hunter and follows the price from his wallet into the pad. The
 * fixture's callbacks book each chunk that is paid and count completed purchases, so a test can
 * compare what left the wallet with what was recorded. Between the two a chunk is in the air, and
 * for that time the sums do not match. Instead of walking the hunter about, tests slide the pad
 * away and back.
 */
#include "content/economy/Places.h"
#include "economy/LootTest.h"
#include "economy/interaction/UI_PurchasePlaceInfos.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentoria {
namespace {

class PurchasePlaceTest : public LootTest {
protected:
    /// Under the hunter's feet.
    PurchasePlace& Pad(const ItemAmounts& price) {
        PurchasePlace& pad = Content::AddPurchasePad(Yard(), {});
        const auto record = [this](Kind kind, std::int64_t amount) {
            paid[kind] += amount;
            chunks.push_back(amount);
        };
        // Init may call back at once, when `paid` already covers the price, so the counters must
        // be ready before it.
        pad.Init(price, paid, record, [this] { ++purchases; });
        return pad;
    }

    // The position is relative to the yard node, which was placed where the hunter stood. Zero is
    // therefore under him again, provided he has not moved.
    static void SlideAway(const PurchasePlace& pad) { pad.GetNode().SetLocalPosition(OutOfReach); }
    static void SlideBack(const PurchasePlace& pad) { pad.GetNode().SetLocalPosition({}); }

    ItemAmounts paid;
    std::vector<std::int64_t> chunks;
    int purchases = 0;
};

TEST_F(PurchasePlaceTest, ChunksAreAFifteenthOfThePriceAndAddUpToIt) {
    struct Case {
        std::int64_t price;
        std::int64_t first;
        std::int64_t last;
    };
    Begin();
    // A chunk is the price divided by 15 and rounded down, but at least 1. 10 / 15 gives 0 and so
    // becomes 1; 1000 / 15 gives 66, and after 15 chunks (990) a last one of 10 is left.
    for (const auto& [price, first, last] : {Case{10, 1, 1}, Case{150, 10, 10}, Case{1000, 66, 10}}) {
        paid.Clear();
        chunks.clear();
        purchases = 0;
        // The 5 on top must remain, which shows that no chunk took more than was due.
        Wallet::SetStackableItem(Gold, price + 5);
        Pad({{Gold, price}});
        Wait(2.5);
        EXPECT_EQ(chunks.front(), first);
        EXPECT_EQ(chunks.back(), last);
        EXPECT_EQ(Owned(Gold), 5);
        EXPECT_EQ(purchases, 1);
    }
}

TEST_F(PurchasePlaceTest, TakesTheCargoFirstAndLeavesWhatIsMissingDue) {
    Begin();
    Wallet::AddStackableItem_Cargo(Wood, 5);
    Wallet::SetStackableItem(Wood, 100);
    Wallet::SetStackableItem(Stone, 3);
    PurchasePlace& pad = Pad({{Wood, 30}, {Stone, 10}});
    Wait(2.5);
    EXPECT_EQ(Carried(Wood), 0);
    // Of the 30 wood, 5 come from the cargo and 25 from the 100 he owns.
    EXPECT_EQ(Owned(Wood), 75);
    EXPECT_EQ(purchases, 0);
    EXPECT_TRUE(pad._purchaseInfoList[0]->_completeCheckIcon->IsActiveAndEnabled());
    EXPECT_EQ(pad._purchaseInfoList[1]->_remainingCost->GetText(), "7");
    // The price has two kinds, so the third line of the sign is switched off.
    EXPECT_FALSE(pad._purchaseInfoList[2]->IsActiveAndEnabled());

    SlideAway(pad);
    Wallet::SetStackableItem(Stone, 20);
    Wait(0.1);
    SlideBack(pad);
    Wait(2.0);
    // The 3 stones paid on the first visit still count: 7 were due, and 20 - 7 = 13.
    EXPECT_EQ(Owned(Stone), 13);
    EXPECT_EQ(purchases, 1);
}

TEST_F(PurchasePlaceTest, BrushingPastPaysNothingAndSteppingOffLosesNothing) {
    Begin();
    Wallet::SetStackableItem(Wood, 100);
    PurchasePlace& pad = Pad({{Wood, 60}});
    for (const double standing : {0.2, 0.2, 0.5}) {
        // Runs before each of the three stays and so proves that the two short ones, of 0.2 s,
        // took nothing. What the 0.5 s took is checked after the loop.
        EXPECT_EQ(Owned(Wood), 100);
        SlideBack(pad);
        Wait(standing);
        SlideAway(pad);
        // Gives chunks that are still flying the time to arrive after the pad has gone.
        Wait(1.0);
    }
    EXPECT_THAT(paid[Wood], testing::AllOf(testing::Gt(0), testing::Lt(30)));
    EXPECT_EQ(Owned(Wood) + paid[Wood], 100);
}

TEST_F(PurchasePlaceTest, ChunksThatWereSettledInTheAirDoNotCountAgainOnLanding) {
    Begin();
    Wallet::SetStackableItem(Wood, 100);
    Pad({{Wood, 60}});
    Wait(0.7);
    // Makes sure that some wood has left the wallet without being booked yet; otherwise the
    // settling below would have nothing to do.
    ASSERT_LT(Owned(Wood) + paid[Wood], 100);
    PurchasePlace::SettleAllPayments();
    EXPECT_EQ(Owned(Wood) + paid[Wood], 100);
    Wait(2.0);
    // The chunks settled early still land during the wait. Booked twice, they would push this
    // above 60.
    EXPECT_EQ(paid[Wood], 60);
    EXPECT_EQ(Owned(Wood), 40);
    EXPECT_EQ(purchases, 1);
}

TEST_F(PurchasePlaceTest, APriceThatIsPaidAlreadySucceedsWithoutAVisit) {
    Begin();
    paid = {{Wood, 10}};
    Pad({{Wood, 10}});
    // No frame runs between Pad and this check, so the success has to come from within Init.
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace Zentoria
