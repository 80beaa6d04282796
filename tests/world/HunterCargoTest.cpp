/*
 * Follows what the hunter carries, from pickup to bank or loss: loose goods, the pile on his back,
 * chests and the dagger. The tests load him through real pickups or straight through the wallet,
 * then send him home, through the portal or to his death, and compare the cargo, the banked amount
 * and the pieces lying in the field. Several also check that whatever interrupts him leaves no
 * state behind.
 */
#include <array>

#include "content/tutorial/Guides.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/ChestData.h"
#include "economy/chests/ChestManager.h"
#include "economy/interaction/EdibleItemBase.h"
#include "economy/stackables/StackPlace.h"
#include "economy/stackables/StackableItemHelper.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "play/YardTest.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/TimeManager.h"

namespace Zentoria {
namespace {

using enum E_StackableItemType;
using Wallet = UserCurrencyManager;

class HunterCargoTest : public YardTest {
protected:
    /// Drops one pickup, puts him on it and gives him time to take it.
    void Offer(E_StackableItemType type, std::int64_t amount) {
        StackableItemHelper::SpitOutFromHarvestableObject(type, amount, 1, Hunter().Position());
        Wait(1.5);
        for (const StackableItemBase* item : Scenes::FindAll<StackableItemBase>()) {
            // Pieces already on his back are in his own node tree, and are passed over so that he
            // goes to one still lying about.
            if (item->ItemType() == type && !item->GetNode().IsWithin(Hunter().GetNode())) {
                Hunter().ForceMove(Math::Flat(item->GetNode().Position()));
            }
        }
        Wait(1.0);
    }

    static std::vector<std::int64_t> PiecesInTheField(E_StackableItemType type) {
        std::vector<std::int64_t> pieces;
        for (const StackableItemBase* item : Scenes::FindAll<StackableItemBase>()) {
            if (item->ItemType() == type) {
                pieces.push_back(item->Amount());
            }
        }
        // The order in which the scene yields items means nothing, so sorting makes the lists
        // comparable and puts the largest piece last.
        std::ranges::sort(pieces);
        return pieces;
    }

    static void Slay() { Hunter().Damaged(Hunter().MaxHp(), nullptr, false, true); }
};

TEST_F(HunterCargoTest, AFullCargoTakesOnlyPreciousThings) {
    Begin();
    const std::int64_t capacity = Wallet::MaxCargo();
    // Leaves room for one unit. The next pickup of 5 is still taken whole, giving capacity - 1 + 5
    // = capacity + 4, and from then on wood is refused.
    Wallet::AddStackableItem_Cargo(Stackable_Rock, capacity - 1);
    Offer(Stackable_Wood, 5);
    EXPECT_EQ(Wallet::CurCargo(), capacity + 4);
    Offer(Stackable_Wood, 1);
    EXPECT_EQ(Wallet::CurCargo(), capacity + 4);
    Offer(Stackable_Gem, 2);
    EXPECT_EQ(Wallet::GetStackableItemAmount_Cargo(Stackable_Gem), 2);
}

TEST_F(HunterCargoTest, DeathSpillsEveryUnitOfTheCargo) {
    Begin();
    struct Spill {
        E_StackableItemType type;
        std::int64_t amount;
        std::size_t pieces;
        std::int64_t each;
        std::int64_t last;
    };
    // Each piece holds the amount divided by the pieces, rounded down, and the last takes the rest
    // too: 57 gold in 20 pieces is 19 of 2 and one of 19.
    const auto cases = std::to_array<Spill>({{Stackable_Gem, 3, 3, 1, 1},
                                             {Stackable_Rock, 7, 5, 1, 3},
                                             {Stackable_Wood, 12, 10, 1, 3},
                                             {Stackable_Gold, 57, 20, 2, 19}});
    for (const auto& spill : cases) {
        Wallet::AddStackableItem_Cargo(spill.type, spill.amount);
    }
    Slay();
    EXPECT_EQ(Wallet::CurCargo(), 0);
    for (const auto& spill : cases) {
        std::vector<std::int64_t> expected(spill.pieces, spill.each);
        expected.back() = spill.last;
        EXPECT_EQ(PiecesInTheField(spill.type), expected);
    }
}

TEST_F(HunterCargoTest, HeIsRebornAtTheStartUntilThereIsAHome) {
    Begin();
    for (const Vec3& cradle : {StartPoint, HomePoint}) {
        Hunter().ForceMove(PortalPoint);
        Slay();
        // He is dead, so the held stick must not move him. He is still dead after 1.8 seconds and
        // must be back 0.4 later.
        Push(Math::Right, 1.8);
        EXPECT_FALSE(Hunter().IsAlive());
        EXPECT_LT(DistanceTo(PortalPoint), 0.01f);
        Wait(0.4);
        EXPECT_EQ(Hunter().Hp(), Hunter().MaxHp());
        EXPECT_LT(DistanceTo(cradle), 0.01f);
        // Makes the second round expect HomePoint instead of StartPoint.
        OnBoardingManager::SetIsBoneFireUnlocked(true);
    }
}

TEST_F(HunterCargoTest, ThePileOnHisBackNeitherLosesNorDoublesCargo) {
    Begin();
    Hunter()._isStacking = true;
    const auto load = [this] {
        Offer(Stackable_Wood, 2);
        Wallet::AddStackableItem_Cargo(Stackable_Wood, 3);  // As from a warehouse: it is not on the pile.
        // The 2 wood picked up make one piece on the pile. A failure here leaves only this lambda,
        // not the test.
        ASSERT_EQ(Hunter()._stackPlace->CurStackCount(), 1);
    };
    const auto expectBanked = [this](std::int64_t wood) {
        Wait(4.0);
        EXPECT_EQ(Hunter()._stackPlace->CurStackCount(), 0);
        // Reads the banked total, not the cargo. Each load is 2 + 3 = 5, so two trips home bank
        // 10, and the load lost in death adds nothing.
        EXPECT_EQ(Wallet::GetStackableItemAmount(Stackable_Wood), wood);
    };

    load();
    Hunter().EnterHome(*Scenes::FindNode("Home"));
    expectBanked(5);
    load();
    Hunter().EnterHomePortal();
    expectBanked(10);
    load();
    Slay();
    expectBanked(10);
}

TEST_F(HunterCargoTest, ThePortalTakesHimHomeUnharmed) {
    Begin();
    Hunter().SetHp(1);
    Hunter().EnterHomePortal();
    Wait(0.5);
    EXPECT_EQ(TimeManager::TimeScale(), 0.0f);
    EXPECT_EQ(Hunter().Damaged(10, nullptr, false, true), 0);
    Hunter().ChangeSkin(2);  // It replaces the animator whose clip ends the journey.

    // Has to return although the animator was replaced on the way.
    WaitUntilIdle();
    EXPECT_LT(DistanceTo(PortalPoint), 0.01f);
    EXPECT_EQ(Hunter().Hp(), Hunter().MaxHp());
    EXPECT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_FALSE(Wallet::IsPortalCooltimeReady());
    EXPECT_FALSE(Hunter().Invincible());
    EXPECT_TRUE(Hunter().EnableJoyStickControl());

    Hunter().EnterHomePortal();
    // Eating breaks off the second journey, so its usual ending cannot be what lifts his
    // invincibility.
    Hunter().EatItem(E_EdibleItemType::FieldWeapon, nullptr);
    WaitUntilIdle();
    EXPECT_FALSE(Hunter().Invincible()) << "After a journey that was cut short";
}

TEST_F(HunterCargoTest, HeCarriesOneChestUntilItIsBankedOrHisStateChanges) {
    Begin();
    const ChestData& wooden = *DataBase::GetValues<ChestData>().front();
    const auto layChest = [&] {
        // The reference turns empty once the chest is destroyed, which is how the checks below
        // tell a dropped chest from a banked one.
        const Ref<EdibleItemBase> chest = EdibleItemBase::CreateItem(E_EdibleItemType::FieldChest, wooden.PrefabName);
        chest->GetNode().SetPosition(Hunter().Position());
        Wait(0.1);
        return chest;
    };
    const auto isCarried = [](const EdibleItemBase* chest) { return chest->GetNode().IsWithin(Hunter().GetNode()); };

    const Ref<EdibleItemBase> first = layChest();
    ASSERT_TRUE(isCarried(first));
    Hunter().ChangeSkin(2);
    Wait(0.1);
    ASSERT_TRUE(first) << "It went with the old costume";
    EXPECT_FALSE(isCarried(first));
    EXPECT_FALSE(Hunter().NotAttack());

    // Away from the dropped chest, so that he does not pick it up again.
    Hunter().ForceMove(HomePoint);
    const Ref<EdibleItemBase> second = layChest();
    const Ref<EdibleItemBase> third = layChest();
    EXPECT_TRUE(isCarried(second));
    EXPECT_FALSE(isCarried(third));
    // Leaves the third chest behind, or he might lift it as soon as the second is banked.
    Hunter().ForceMove(PortalPoint);
    Hunter().AcquireChest_HomePlace();
    Wait(0.1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Hunter().IsIdleState());
    EXPECT_NE(ChestManager::GetChestStatus_ByChestId(wooden.id), nullptr);

    while (!ChestManager::IsFullSlot()) {
        // Asserts, so that a refused chest ends the test instead of looping for ever.
        ASSERT_TRUE(ChestManager::AcquireChest(wooden.id));
    }
    EXPECT_FALSE(isCarried(layChest()));
}

TEST_F(HunterCargoTest, TheDaggerIsCountedOnceEvenIfTheRunEndsAsHeLiftsIt) {
    furnish = [](Node& yard) { Content::AddDagger(yard, StartPoint + Math::Right * 3.0f); };
    const auto count = [] {
        return GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Guide_AcquireTutoDagger);
    };
    EarlierRun([&] {
        WaitUntilIdle();
        Game().Press({360.0f, 500.0f});
        Game().Move({460.0f, 500.0f});
        ASSERT_TRUE(RunUntil([] { return Hunter().CurrentStateKey() == E_UnitState::ItemGet; }));
        // The run ends here, as the lift begins and before it is counted. The next run does
        // nothing, yet must find the count at 1.
        EXPECT_EQ(count(), 0);
    });
    EarlierRun([&] { EXPECT_EQ(count(), 1); });
    Launch();
    // Gives a second count the time to show itself.
    Wait(2.0);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(WeaponManager::OwnList().Count(), 1);
    EXPECT_TRUE(Hunter().Visible_Weapon());
}

}  // namespace
}  // namespace Zentoria
