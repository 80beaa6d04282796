/*
 * Pushes items onto piles and pops them, checking where they come to rest and how the number
 * counted differs from the number shown. A pile has a limited number of places; with over-stacking
 * it goes on counting beyond them without showing more. The later tests put such a pile on the
 * hunter's back and compare it with his cargo, which is a separate account. In the set-ups the
 * pile's fields are filled in first and Init is called last.
 */
#include "content/economy/Places.h"
#include "economy/LootTest.h"

namespace Zentoria {
namespace {

using testing::IsEmpty;

class StackPlaceTest : public LootTest {
protected:
    /// Two columns, `perPoint` high and 0.4 a level.
    static StackPlace_Base& Columns(int perPoint) {
        StackPlace_Base& pile = Content::AddPile(Yard(), Wood, {{5.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}}, perPoint);
        pile._useRowColumn = false;
        pile._stackInterval = 0.4f;
        pile.Init();
        return pile;
    }

    /// Where on the pile the item comes to rest.
    Vec3 Push(StackPlace_Base& pile, Kind kind = Wood) {
        StackableItem* item = StackableItemPool::Get(kind);
        EXPECT_TRUE(pile.TryPush(item));
        // Long enough for the flight to the pile to end; read earlier, the position would be one
        // in the air.
        Wait(0.3);
        return item->GetNode().Position() - pile.GetNode().Position();
    }

    static int Shown(const StackPlace_Base& pile) {
        return static_cast<int>(pile.GetNode().GetAllInChildren<StackableItem>().size());
    }

    static void StackOnHisBack() {
        Hunter()._isStacking = true;
        // A low limit together with over-stacking, so that a few pieces are enough to go beyond
        // what the back can show.
        Hunter()._stackPlace->SetMaxStackCountByPoint(2);
        Hunter()._stackPlace->_useOverStacking = true;
        Hunter()._stackPlace->Init();
    }
};

TEST_F(StackPlaceTest, ItemsCycleThroughThePointsAndFillTheGapOfAPop) {
    Begin();
    StackPlace_Base& pile = Columns(2);
    // The points take turns and the level rises after a full turn: item number i, from 0, goes to
    // point i % 2 at level i / 2. Item 3 thus lies on the second point at a height of 0.4.
    for (const Vec3& expected : {Vec3(5, 0, 0), Vec3(7, 0, 0), Vec3(5, 0.4f, 0), Vec3(7, 0.4f, 0)}) {
        EXPECT_THAT(Push(pile), IsNear(expected));
    }
    // Two points with two levels make four places. The fifth item is counted but not shown.
    Push(pile, Stone);
    EXPECT_EQ(Shown(pile), 4);
    EXPECT_EQ(pile.CurStackCount(), 5);

    // Last in, first out. The hidden stone comes out where the topmost visible item lies, and so
    // does the wood after it, since that is the item at that very place.
    for (const Kind expected : {Stone, Wood}) {
        StackableItemBase* item = pile.Pop();
        EXPECT_EQ(item->ItemType(), expected);
        EXPECT_THAT(item->GetNode().Position() - pile.GetNode().Position(), IsNear(Vec3(7, 0.4f, 0), 0.01f));
        item->Return();
    }
    EXPECT_EQ(pile.GetStackingCountAbout(std::array{Wood, Stone}), 3);
    // Three items are left, so the next one takes the place of number 3 again.
    EXPECT_THAT(Push(pile), IsNear(Vec3(7, 0.4f, 0)));
}

TEST_F(StackPlaceTest, AGridIsCentredAndGrowsLayerByLayer) {
    Begin();
    StackPlace_Base& pile = Content::AddPile(Yard(), Stone, {{5.0f, 0.0f, 0.0f}}, 7);
    pile._column = 3;
    pile._stackInterval = 0.4f;
    pile._useOverStacking = false;
    pile.Init();
    // A layer is two by three, spaced 0.4 and centred on the point: x is -0.2 or 0.2, z runs from
    // -0.4 to 0.4. The seventh item starts the second layer.
    for (const Vec3& expected : {Vec3(-0.2f, 0, -0.4f), Vec3(-0.2f, 0, 0), Vec3(-0.2f, 0, 0.4f), Vec3(0.2f, 0, -0.4f),
                                 Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0.4f), Vec3(-0.2f, 0.4f, -0.4f)}) {
        EXPECT_THAT(Push(pile) - Vec3(5, 0, 0), IsNear(expected));
    }
    // Without over-stacking the limit of 7 holds. Push still expects TryPush to return true for
    // this eighth item; it is just neither counted nor shown.
    Push(pile);
    EXPECT_EQ(pile.CurStackCount(), 7);
    EXPECT_EQ(Shown(pile), 7);
}

TEST_F(StackPlaceTest, AStackedItemNeverExpiresAndForgetsThePileOnceReturned) {
    Begin();
    StackPlace_Base& pile = Columns(5);
    // The coin starts as a dropped piece, so it brings along an expiry that being stacked has to
    // stop.
    StackableItemHelper::SpitOutFromHarvestableObject(Gold, 1, 1, Hunter().Position() + OutOfReach);
    StackableItem* coin = Loose().front();
    pile.TryPush(coin);
    Wait(45.0);
    EXPECT_EQ(Shown(pile), 1);

    pile.Pop()->Return();
    // Switching a pile off acts on the items it holds. The coin has gone back to the pool by then
    // and must not be among them.
    pile.GetNode().SetActive(false);
    DropAtHisFeet(Gold, 1);
    // The pool hands out the very same object, which makes this a test of what the coin still
    // remembers. That he can collect it shows it is an ordinary drop again.
    EXPECT_THAT(Loose(), testing::ElementsAre(coin));
    Wait(1.0);
    EXPECT_EQ(Carried(Gold), 1);
}

TEST_F(StackPlaceTest, SwitchingItOffInMidFlightLeavesNothingInTheAir) {
    Begin();
    // Two places for three items, so one of them is beyond what can be shown.
    StackPlace_Base& pile = Columns(1);
    StackableItem* first = StackableItemPool::Get(Wood);
    pile.TryPush(first);
    pile.TryPush(StackableItemPool::Get(Wood));
    pile.TryPush(StackableItemPool::Get(Wood));
    // Well within the 0.3 s that Push allows for a flight.
    Wait(0.1);
    pile.GetNode().SetActive(false);
    pile.GetNode().SetActive(true);
    EXPECT_EQ(Shown(pile), 2);
    // Measured from its parent: it sits exactly on its place although its flight never ended.
    EXPECT_THAT(first->GetNode().LocalPosition(), IsNear(Math::Zero));
}

TEST_F(StackPlaceTest, BankingAStackCreditsTheCargoNotWhatShows) {
    Begin();
    StackOnHisBack();
    Wallet::AddStackableItem_Cargo(Stone, 4);  // As from a save: not on the stack.
    DropAtHisFeet(Wood, 9);
    Wait(1.5);
    ASSERT_EQ(Hunter()._stackPlace->CurStackCount(), 9);
    Wallet::TryPayStackableItem_Cargo(Wood, 2);  // As at a pad: still on the stack.

    Hunter().EnterHome(Yard());
    Wait(3.0);
    // Nine wood went into the cargo and two were paid, so 7 are banked although nine lie on the
    // stack. The four stones are banked although none was ever on it.
    EXPECT_EQ(Owned(Wood), 7);
    EXPECT_EQ(Owned(Stone), 4);
    EXPECT_EQ(Shown(*Hunter()._stackPlace), 0);
    EXPECT_THAT(Loose(), IsEmpty());
}

TEST_F(StackPlaceTest, SpillingTheCargoEmptiesTheStack) {
    Begin();
    StackOnHisBack();
    DropAtHisFeet(Wood, 3);
    Wait(1.5);
    Hunter().SpitOutAndClear_AllCargoItem();
    // No time passes after the call, so the stack has to be empty when it returns.
    EXPECT_EQ(Hunter()._stackPlace->CurStackCount(), 0);
    EXPECT_EQ(Shown(*Hunter()._stackPlace), 0);
}

}  // namespace
}  // namespace Zentoria
