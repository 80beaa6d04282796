/*
 * Plays the life of the camp's buildings: put on sale by a tutorial step, paid for at the pad,
 * installed, upgraded in the view and loaded again. Several tests span more than one session:
 * EarlierRun plays one to its end or to a Kill, and the following Launch or Begin continues from
 * what was saved. Amounts are compared as sums over wallet, cargo and paid values, since a chunk
 * in the air is in none of them. The remaining tests check labels, arrows, wrong ids and the
 * shipped tables.
 */
#include <array>

#include "content/economy/Harvestables.h"
#include "data/statics/BuildingBonFireData.h"
#include "data/statics/BuildingChestStoreData.h"
#include "data/statics/BuildingLumberMillData.h"
#include "data/statics/BuildingSmithyData.h"
#include "data/statics/BuildingStoneHouseData.h"
#include "economy/buildings/CampTest.h"
#include "economy/buildings/kinds/Ladder.h"
#include "foundation/math/ColorExtensions.h"
#include "gear/costumes/CostumeManagementView.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "meta/tutorial/OnboardingArrow.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {
namespace {

using enum BuildingStateType;
using BuildingTest = CampTest;

TEST_F(BuildingTest, OnlyItsOwnStepPutsABuildingOnSaleAndNeverASecondTime) {
    Begin();
    // A step that is not the mill's, so the mill has to stay hidden.
    OnBoardingManager::SetTutoProgress(E_TutoProgress::WoodHouseBuilt);
    EXPECT_EQ(Building(MillId).BuildingState(), NotVisible);
    PutOnSale(MillId);
    EXPECT_EQ(Building(MillId).BuildingState(), Purchasable);
    EXPECT_EQ(Building(QuarryId).BuildingState(), NotVisible);

    Install(MillId, 2);
    // Repeats the mill's own step on an installed mill. Neither its state nor its level may fall
    // back.
    PutOnSale(MillId);
    EXPECT_EQ(Building(MillId).BuildingState(), Installed);
    EXPECT_EQ(Building(MillId).CurLevel(), 2);
}

TEST_F(BuildingTest, EveryUnitOfAPurchaseAndAnUpgradeIsAccountedForAcrossAQuitInMidPayment) {
    const auto paid = [] { return Building(MillId).Controller()->GetPaidValues().ValueOr(Stackable_Wood); };
    EarlierRun([&] {
        WaitUntilIdle();
        // Upgrades can demand a level of the bonfire, as the refusal test below shows, so it is
        // raised before the mill is.
        Install(BonfireId, 2);
        // With the 5 in the cargo he has 73. The mill takes 30, which leaves 43, and its upgrade
        // takes 40, which leaves 3.
        Give(Stackable_Wood, 68);
        UserCurrencyManager::AddStackableItem_Cargo(Stackable_Wood, 5);
        PutOnSale(MillId);
        WalkToPad(MillId);
        // An ASSERT inside this lambda leaves the lambda and not the test, so the second session
        // is still played after a failure here.
        ASSERT_TRUE(RunUntil([&] { return paid() > 0; }));
        ASSERT_LT(Owned(Stackable_Wood) + Carried(Stackable_Wood) + paid(), 73) << "Nothing is in the air";
        // More than the final 43 is left, so the quit comes before the whole price has gone out.
        ASSERT_GT(Owned(Stackable_Wood), 43);
    });

    Launch();
    EXPECT_EQ(Carried(Stackable_Wood), 0);
    WaitUntilIdle();
    WalkToPad(MillId);
    // Just the rest of the price is due now. Chunks lost at the quit would be paid again and leave
    // him with less than 43.
    ASSERT_TRUE(RunUntil([] { return Building(MillId).IsInstalled(); }));
    EXPECT_EQ(Owned(Stackable_Wood), 43);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Build_SpecificBuilding, MillId), 1);

    OpenUpgradeView(MillId);
    // What he owns against what the upgrade costs.
    EXPECT_TRUE(Shows("43/40"));
    Tap("BTN_Upgrade");
    Wait(0.3);
    EXPECT_EQ(Building(MillId).CurLevel(), 2);
    EXPECT_EQ(Owned(Stackable_Wood), 3);
    EXPECT_TRUE(Shows("Lv2"));
    // For upgrades the count is the level reached and not the number of upgrades: one upgrade to
    // level 2 reads 2.
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Build_SpecificBuilding_LevelUp, MillId),
              2);
    // A single child means that the model of level 1 was taken away and not just covered.
    ASSERT_EQ(Building(MillId)._buildingCore->ModelFullBuilt().ChildCount(), 1);
    EXPECT_EQ(Building(MillId)._buildingCore->ModelFullBuilt().Child(0).Name(), "Lumbermill_2");
}

TEST_F(BuildingTest, AKillWhileThePriceIsInTheAirNeitherLosesNorDoublesIt) {
    const auto paid = [](E_StackableItemType type) {
        return Building(SmithyId).Controller()->GetPaidValues().ValueOr(type);
    };
    // He starts with 100 + 5 wood and 60 stone. If wallet, cargo and paid values together show
    // less of either, the difference is flying.
    const auto isInTheAir = [&] {
        return Owned(Stackable_Wood) + Carried(Stackable_Wood) + paid(Stackable_Wood) < 105 ||
               Owned(Stackable_Rock) + paid(Stackable_Rock) < 60;
    };
    // Killed early in the payment, and again while its last chunks are in the air. What either kill lost or counted
    // twice would leave him with another amount than the rest of the price.
    EarlierRun([&] {
        WaitUntilIdle();
        Install(BonfireId, 2);
        Give(Stackable_Wood, 100);
        UserCurrencyManager::AddStackableItem_Cargo(Stackable_Wood, 5);
        Give(Stackable_Rock, 60);
        PutOnSale(SmithyId);
        WalkToPad(SmithyId);
        ASSERT_TRUE(RunUntil([&] { return paid(Stackable_Wood) > 0; }));
        // Two more frames after the first booking, so that further chunks have left by the time of
        // the kill.
        Game().RunFrames(2);
        ASSERT_TRUE(isInTheAir());
        Kill();
    });
    EarlierRun([&] {
        WalkToPad(SmithyId);
        // The price is 80 wood and 50 stone. Once 25 and 10 are left, the last chunk has left the
        // wallet, but the building is not installed yet.
        ASSERT_TRUE(RunUntil([&] { return Owned(Stackable_Wood) <= 25 && Owned(Stackable_Rock) <= 10; }));
        Game().RunFrames(2);
        ASSERT_TRUE(isInTheAir());
        ASSERT_FALSE(Building(SmithyId).IsInstalled());
        Kill();
    });

    Launch();
    WaitUntilIdle();
    // Nobody walks to the pad in this session. The purchase must complete from what the two killed
    // sessions had saved.
    EXPECT_TRUE(Building(SmithyId).IsInstalled());
    EXPECT_EQ(Owned(Stackable_Wood) + Carried(Stackable_Wood), 25);
    EXPECT_EQ(Owned(Stackable_Rock), 10);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Build_SpecificBuilding, SmithyId), 1);
}

TEST_F(BuildingTest, ChoppedWoodIsCarriedHomeAndPaysForABuildingAndItsUpgrade) {
    constexpr Vec3 Tree{-2.0f, 0.0f, 4.0f};
    // The capture copies the old function before the member is overwritten, so the new one can
    // place the camp first and then add the tree. It has to be set before Begin.
    furnish = [camp = furnish, Tree](Node& yard) {
        camp(yard);
        Content::AddHarvestable(yard, Content::Crop::Tree, 1, Tree);
    };
    Begin();
    Install(BonfireId, 2);
    WalkTo(Tree - Math::Forward * 1.3f);
    ASSERT_TRUE(RunUntil([] { return UserCurrencyManager::CheckCargoMaxed(); }, 300));
    const std::int64_t chopped = Carried(Stackable_Wood);
    // Enough for both purchases below: 10 for the chest house and 20 for its upgrade.
    ASSERT_GE(chopped, 30);
    EXPECT_EQ(Owned(Stackable_Wood), 0);

    // The bonfire is installed, so going there banks the cargo instead of paying a price.
    WalkToPad(BonfireId);
    Wait(2);
    EXPECT_EQ(Carried(Stackable_Wood), 0);
    EXPECT_EQ(Owned(Stackable_Wood), chopped);

    PutOnSale(ChestHouseId);
    WalkToPad(ChestHouseId);
    ASSERT_TRUE(RunUntil([] { return Building(ChestHouseId).IsInstalled(); }));
    EXPECT_EQ(Owned(Stackable_Wood), chopped - 10);

    OpenUpgradeView(ChestHouseId);
    Tap("BTN_Upgrade");
    EXPECT_EQ(Building(ChestHouseId).CurLevel(), 2);
    // 10 for the building and 20 for level 2, taken purely from wood he chopped himself.
    EXPECT_EQ(Owned(Stackable_Wood), chopped - 30);
}

TEST_F(BuildingTest, TheArrowThatLeadsToAPadHoversOverItsMarkerInsteadOfSinkingOntoThePrice) {
    Begin();
    PutOnSale(BonfireId);
    Wait(0.5);
    const auto* marker = Building(BonfireId).GetNode().GetInChildren<Tutorial::OnBoardingFieldArrow>();
    ASSERT_NE(marker, nullptr);
    const Node& leading = *marker->_trackingArrow->_model;
    const Node& overhead = *marker->_fixedArrow;
    ASSERT_TRUE(leading.IsActiveInHierarchy());
    // Far from the goal, the leading arrow lies near the ground and more than 2 away from him. At
    // the goal it must rise above the fixed arrow, by more than 1.
    EXPECT_LT(leading.Position().y, 0.5f) << "Far off, it lies low beside the hunter";
    EXPECT_GT(Math::Length(Math::Flat(leading.Position() - Hunter().Position())), 2.0f);

    WalkToPad(BonfireId);
    Wait(0.5);
    EXPECT_GT(leading.Position().y, overhead.Position().y + 1.0f);
}

TEST_F(BuildingTest, ARefusedUpgradeSaysWhyAndTakesNothing) {
    Begin();
    Install(BonfireId);
    Install(MillId, 2);
    Give(Stackable_Gold, 500);
    Give(Stackable_Rock, 59);
    // Upgrades are paid from what he owns. These 10 do not help him: with 59 in the wallet he is
    // still refused for want of materials.
    UserCurrencyManager::AddStackableItem_Cargo(Stackable_Rock, 10);
    OpenUpgradeView(MillId);
    const auto expectRefusal = [this](std::string_view reason) {
        // Read anew on each call, because the test changes the level between the refusals.
        const int level = Building(MillId).CurLevel();
        Tap("BTN_Upgrade");
        Wait(0.3);
        EXPECT_TRUE(Shows(reason)) << reason;
        EXPECT_EQ(Building(MillId).CurLevel(), level);
        EXPECT_EQ(Owned(Stackable_Gold), 500);
        EXPECT_EQ(Owned(Stackable_Rock), 59);
        // Lets the message disappear before the next attempt.
        Wait(1.5);
    };

    EXPECT_TRUE(Shows("营地 LV2"));
    // The three reasons are brought about one after the other. He lacks materials from the start,
    // yet the bonfire's level is named first.
    expectRefusal("Need higher Bonfire level!");
    Building(BonfireId).Controller()->SetBuildingLevel(3);
    expectRefusal("Need More Materials!");
    Building(MillId).Controller()->SetBuildingLevel(99);
    expectRefusal("Reached Max Level!");

    Tap("BTN_Close");
    Wait(0.7);
    Tap("BTN_Interaction");
}

// Below the top level every line reads "now > next", also where the next level keeps the value. The shipped tables: the
// bonfire's second level adds attack and no health, the mill's third adds room and no workers.
TEST_F(BuildingTest, AnUpgradeLineReadsNowAndNextAlsoWhereTheNextLevelKeepsTheValue) {
    Begin();
    Install(BonfireId);
    Install(MillId, 2);
    Install(ChestHouseId);
    const std::string green = ColorExtensions::ToHexRGB(SO_ConfigData::Instance().Color_GreenBuildingUpgrade);
    const auto next = [&](std::string_view value) { return fmt::format("<color=#{}>{}</color>", green, value); };
    // The bonfire's lines have spaces of their own size around the arrow, unlike those of the
    // other buildings.
    const std::string bonfireArrow = "<size=22> </size>><size=26> </size>";
    struct Case {
        int building;
        std::size_t line;
        std::string label;
    };
    const std::array cases{
        Case{BonfireId, 0, "0%" + bonfireArrow + next("5%")},
        Case{BonfireId, 1, "0%" + bonfireArrow + next("0%")},
        Case{MillId, 0, "2 > " + next("2")},
        Case{MillId, 1, "200 > " + next("400")},
        Case{ChestHouseId, 0, "1 > " + next("2")},
    };
    for (const auto& c : cases) {
        // A missing line makes at() throw instead of reading past the end.
        EXPECT_EQ(Building(c.building).GetUpgradeInfos(Building(c.building).CurLevel()).at(c.line).Label, c.label);
    }
}

TEST_F(BuildingTest, ALoadedBonfireStillStrengthensTheHunterAndBanksHisCargo) {
    EarlierRun([this] {
        WaitUntilIdle();
        Install(BonfireId, 8);
    });
    // Nothing is installed in this session, so the effects below have to come from loading.
    Begin();
    EXPECT_EQ(WorldManager::Instance().BonfireLevel(), 8);
    UnitStat stat;
    stat.SetDPS(100);
    Hunter().StatsCalculator().ApplyTotalBuffs(stat);
    // The 50% of level 8 on 100 gives 150.
    EXPECT_EQ(stat.DPS(), 150);
    EXPECT_EQ(Building(BonfireId).GetUpgradeInfos(8).at(0).Label, "50%");
    // Level 8 is the last one, so there is no cost to show and the result is null.
    EXPECT_EQ(Building(BonfireId).GetUpgradeCostInfos(8), nullptr);

    UserCurrencyManager::AddStackableItem_Cargo(Stackable_Wood, 7);
    WalkToPad(BonfireId);
    EXPECT_TRUE(RunUntil([] { return Owned(Stackable_Wood) == 7; }, 5));
}

TEST_F(BuildingTest, ACrashRightAfterBuyingThePortalKeepsItsButton) {
    EarlierRun([this] {
        WaitUntilIdle();
        PutOnSale(PortalId);
        Give(Stackable_Wood, 40);
        Give(Stackable_Rock, 40);
        WalkToPad(PortalId);
        ASSERT_TRUE(RunUntil([] { return Building(PortalId).IsInstalled(); }));
        // The time the game has to save before the kill. Building and flag belong together: a
        // portal that is installed without the flag would have no button.
        Wait(0.1);
        Kill();
    });
    Launch();
    EXPECT_TRUE(Building(PortalId).IsInstalled());
    EXPECT_TRUE(OnBoardingManager::IsOnboardingFlagExists(E_OnboardingFlag::Feature_HomePortal));
}

TEST_F(BuildingTest, TheCostumeScreenOpensAtTheDoorAndNotOnThePad) {
    const auto isOpen = [] { return ViewManager::GetView<CostumeManagementView>()->GetNode().IsActiveSelf(); };
    Begin();
    PutOnSale(ShopId);
    Give(Stackable_Gold, 300);
    WalkToPad(ShopId);
    ASSERT_TRUE(RunUntil([] { return Building(ShopId).IsInstalled(); }));
    Wait(1);
    // He still stands on the pad where he paid. Neither the costume screen nor an upgrade button
    // may appear there.
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(Shows("Upgrade"));
    WalkToDoor(ShopId);
    EXPECT_TRUE(isOpen());
}

TEST_F(BuildingTest, ALadderCarriesTheHunterBothWaysOnlyOnceItIsBuilt) {
    Begin();
    // Pushes him along z and reports whether he ends up beyond the wall. For the way back, false
    // is therefore the success.
    const auto climb = [this](float direction) {
        Push(Math::Forward * direction, 0.9);
        Wait(2);
        return Hunter().Position().z > WallZ;
    };
    WalkToPad(LadderId);
    EXPECT_FALSE(climb(1));
    // The failed attempt has moved him, so he returns to the same starting place.
    WalkToPad(LadderId);
    Install(LadderId);
    EXPECT_TRUE(climb(1));
    EXPECT_FALSE(climb(-1));
}

TEST_F(BuildingTest, BuildingsWithATakenOrUnknownIdAreLeftOut) {
    furnish = [camp = furnish](Node& yard) {
        // The real camp comes first, so the stray with the mill's id meets one that is already
        // taken.
        camp(yard);
        for (const int id : {int{MillId}, 77}) {
            auto& stray = yard.AddChild("Stray").Add<Ladder>();
            stray._id = id;
            yard.Get<World>()->_buildings.emplace_back(stray);
        }
    };
    Begin();
    // One error for the id that is taken and one for the id that is unknown.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Building(MillId).GetNode().Name(), "Lumbermill");
    EXPECT_EQ(WorldManager::Instance().GetBuildingController(77), nullptr);
}

template <class Row>
void ExpectTemplatesOfAllLevels() {
    for (const Row* row : DataBase::GetValues<Row>()) {
        EXPECT_TRUE(Template::Load("Building/" + row->PrefabName)) << row->PrefabName;
        // Workshop rows also name a nature template. Its children are what the workers work on,
        // and since no two share a target there must be at least as many as workers.
        if constexpr (std::derived_from<Row, BuildingWorkshopData>) {
            const TemplatePtr nature = Template::Load("Building/" + row->NaturePrefabName);
            // Leaves just this function, so the tables of the other kinds are still checked.
            ASSERT_TRUE(nature) << row->NaturePrefabName;
            EXPECT_GE(nature->Instantiate().ChildCount(), row->WorkerCount);
        }
    }
}

TEST_F(BuildingTest, EveryLevelHasItsModelAndEveryWorkerSomethingToWorkOn) {
    Launch();
    ExpectTemplatesOfAllLevels<BuildingBonFireData>();
    ExpectTemplatesOfAllLevels<BuildingChestStoreData>();
    ExpectTemplatesOfAllLevels<BuildingSmithyData>();
    ExpectTemplatesOfAllLevels<BuildingLumberMillData>();
    ExpectTemplatesOfAllLevels<BuildingStoneHouseData>();
}

}  // namespace
}  // namespace Zentoria
