/*
 * Drives the weapon inventory, detail, recycle and slot controls by tapping buttons by name, and
 * compares the screens with what WeaponManager and the purse report. Tests with an EarlierRun do
 * their tapping there and check the saved result after a new start. The lesson tests set a
 * tutorial step and then mix FollowArrow, which demands that the arrow is on the named button,
 * with Press for taps that the lesson should ignore. Several weapons share the button name
 * BTN_OwnWeapon, so the ids checked afterwards tell which card was reached.
 */
#include "battle/views/TotalPowerToastView.h"
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/WeaponData.h"
#include "drive/Widgets.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "gear/GearTest.h"
#include "gear/forms/WeaponChooseEquipSlotButton.h"
#include "gear/forms/WeaponPurchaseEquipSlotButton.h"
#include "gear/inventory/WeaponDetailView.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/inventory/WeaponRecycleView.h"
#include "runtime/SO_ConfigData.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria {
namespace {

using WeaponScreenTest = GearTest;
using enum E_TutoProgress;

/// How the guide arrow's picture is turned; unturned, it points down from above at what it marks.
Vec3 ArrowTurn() {
    return OnBoardingManager::Instance().ArrowUI()->_arrowRotObject->LocalEulerAngles();
}

TEST_F(WeaponScreenTest, BoughtSlotsAndEquippedWeaponsSurviveARestart) {
    EarlierRun([this] {
        OpenMenus();
        Press({"BTN_Weapon"});
        Shot("weapons-empty");
        // There is no gold yet, so the tap on BTN_BuySlot1 must leave the count at the one slot
        // that is open from the start.
        Press({"BTN_Slot0", "BTN_BuySlot1", "BTN_Close"});
        EXPECT_EQ(WeaponManager::UnlockedSlotCount(), 1) << "bought without the price";

        notes["weak"] = Own(Dagger);
        notes["strong"] = Own(1004);
        Give(Stackable_Gold, 1000);
        // Both slots are tapped but one purchase goes through: 1000 gold becomes 950, and the
        // count stops at 2.
        Press({"BTN_Weapon", "BTN_BuySlot1", "BTN_BuySlot2"});
        // The first card tapped is the stronger weapon, which goes to the main slot. With that one
        // equipped, the next BTN_OwnWeapon is the weaker one, and it still waits for a slot when
        // the picture is taken.
        Press({"BTN_OwnWeapon", "BTN_Equip", "BTN_Slot0", "BTN_OwnWeapon", "BTN_Equip"});
        Shot("weapons-equip-mode");
        // A plain Tap, since Press would wait 0.4 seconds after it and the next tap would no
        // longer fall into the flight. That next tap must not disturb either slot.
        Tap("BTN_Slot1");
        Press({"BTN_Slot0"});  // While the card flies.
    });
    Begin();
    EXPECT_EQ(std::pair(InSlot(0), InSlot(1)), std::pair(notes["strong"].get<int>(), notes["weak"].get<int>()));
    EXPECT_EQ(WeaponManager::UnlockedSlotCount(), 2) << "the third slot needs a higher level";
    EXPECT_EQ(Owned(Stackable_Gold), 950);

    // BTN_Equip on a weapon that is already worn takes it off. The last tap then hits the emptied
    // slot, which must not bring the detail view back.
    Press({"BTN_Weapon", "BTN_Slot1", "BTN_Equip", "BTN_Slot1"});
    EXPECT_EQ(InSlot(1), 0);
    const Node& toast = *ViewManager::GetView<TotalPowerToastView>()->GetNode().FindDescendant("Toast");
    ASSERT_TRUE(Interface::IsVisible(toast)) << "the power went down, and no toast said so";
    // Looks at each counter in the scenes, but a hidden one cannot be covered, so visibility is
    // tested before the overlap.
    for (const StackableItemHud* counter : Scenes::FindAll<StackableItemHud>()) {
        const Node& shown = counter->GetNode();
        EXPECT_FALSE(Interface::IsVisible(shown) &&
                     Interface::VisibleScreenRect(shown).Overlaps(Interface::VisibleScreenRect(toast)))
            << "the power toast covers the counter " << shown.Path();
    }
    EXPECT_FALSE(IsOpen<WeaponDetailView>()) << "the empty slot opened the weapon that it had";
}

TEST_F(WeaponScreenTest, DowngradingGivesBackExactlyWhatLevellingTook) {
    EarlierRun([this] {
        OpenMenus();
        WeaponManager::EquipMainWeapon(Own(Dagger));
        Give(Stackable_Gold, 5000);
        Press({"BTN_Weapon", "BTN_Slot0", "BTN_Upgrade"});
        // Gold alone is not enough. The refusal has to come before any payment, so all 5000 must
        // still be there.
        EXPECT_TRUE(Shows("Need More Materials!"));
        EXPECT_EQ(Owned(Stackable_Gold), 5000);

        Give(Scroll, 500);
        Press({"BTN_Upgrade"});
        Shot("detail-common");
        // The price is looked up by the level that is left: going from 1 to 2 costs what
        // GetRequireGold(1) and GetRequireScroll(1) say.
        EXPECT_EQ(Owned(Stackable_Gold), 5000 - WeaponManager::GetRequireGold(1).Amount);
        EXPECT_EQ(Owned(Scroll), 500 - WeaponManager::GetRequireScroll(1).Amount);
        Press({"BTN_UpgradeMax"});
        Shot("detail-max");
    });
    Begin();
    EXPECT_EQ(LevelOf(InSlot(0)), BalancingData_Rarity::Get(E_Rarity::Common)->MaxLevel);
    // Opens the downgrade question and closes it again, which must leave the level alone. Only
    // BTN_ConfirmDowngrade carries it out.
    Press({"BTN_Weapon", "BTN_Slot0", "BTN_Downgrade", "BTN_Close"});
    EXPECT_GT(LevelOf(InSlot(0)), 1);
    Press({"BTN_Downgrade"});
    Shot("downgrade");
    Press({"BTN_ConfirmDowngrade"});
    EXPECT_EQ(LevelOf(InSlot(0)), 1);
    // One downgrade goes straight to level 1 and refunds every step, so the purse is back at the
    // amounts given in the earlier run.
    EXPECT_EQ(std::pair(Owned(Stackable_Gold), Owned(Scroll)), (std::pair<std::int64_t, std::int64_t>(5000, 500)));
}

TEST_F(WeaponScreenTest, RecyclingSparesWhatIsEquippedLockedOrLevelled) {
    EarlierRun([this] {
        OpenMenus();
        // Six weapons in all: one equipped, one at level 2, one that gets locked below, and three
        // spares. Recycling takes the spares, so three stay and the pay is three times the Common
        // price.
        WeaponManager::EquipMainWeapon(Own(Dagger));
        Own(Dagger, 2);
        const int kept = Own(1002);
        for (int spare = 0; spare < 3; ++spare) {
            Own(Dagger);
        }
        // The first card is the 1002 weapon, as the lock check shows. Once it is locked,
        // BTN_Recycle in its detail must not lead to the recycle view.
        Press({"BTN_Weapon", "BTN_OwnWeapon", "BTN_LockToggle", "BTN_Recycle"});
        EXPECT_TRUE(WeaponManager::GetWeaponStatus(kept)->IsLock());
        EXPECT_FALSE(IsOpen<WeaponRecycleView>());

        // BTN_Recycle_Off is the button's form while nothing is selected; tapping it brings a
        // message instead of recycling.
        Press({"BTN_Close", "BTN_OpenRecycle", "BTN_Recycle_Off"});
        EXPECT_TRUE(Shows("Select Weapons!"));
        Shot("recycle-few");
        Press({"BTN_AllCommon", "BTN_AllSuperior", "BTN_Recycle_On"});
        EXPECT_TRUE(IsOpen<WeaponManagementView>());
    });
    Begin();
    const BalancingData_Rarity& common = *BalancingData_Rarity::Get(E_Rarity::Common);
    EXPECT_EQ(WeaponManager::OwnList().Count(), 3);
    EXPECT_EQ(Owned(Stackable_Gold), 3 * common.SellAmount1);
    EXPECT_EQ(Owned(Scroll), 3 * common.SellScrollAmount);
}

TEST_F(WeaponScreenTest, TheLastWeaponCannotBeRecycled) {
    BeginWithMenus();
    Own(Dagger);
    Own(Dagger);
    Own(Dagger);
    // Recycles one of the three from its own detail view, which must close along with it. Two are
    // left for the next step.
    Press({"BTN_Weapon", "BTN_OwnWeapon", "BTN_Recycle", "BTN_Recycle_On"});
    EXPECT_FALSE(IsOpen<WeaponDetailView>()) << "it still shows the weapon that is gone";

    // BTN_AllCommon may take one of the two at most. The recycle view is then opened again to pick
    // the survivor by hand, which must be refused with the message.
    Press({"BTN_OpenRecycle", "BTN_AllCommon", "BTN_Recycle_On", "BTN_OpenRecycle", "BTN_RecycleWeapon"});
    EXPECT_TRUE(Shows("Can't Select the last weapon!"));
    EXPECT_EQ(WeaponManager::OwnList().Count(), 1);
}

TEST_F(WeaponScreenTest, TheArrowLeadsThroughEveryLessonAndStrayTapsAreIgnored) {
    // Leaves levelling and recycling unopened, because their lessons come later in this test.
    BeginWithMenus(false);
    WeaponManager::EquipMainWeapon(Own(Dagger));
    // Three weapons are enough for all the lessons: this one ends up in the main slot, one dagger
    // in the sub slot, and the other dagger is recycled.
    const int better = Own(1002);
    Own(Dagger);
    Give(Stackable_Gold, 500);
    Give(Scroll, 20);

    OnBoardingManager::SetTutoProgress(EquipWeapon);
    FollowArrow({"BTN_Weapon"});
    // Stray taps. None may open a screen or spend anything; the 500 gold checked after the lesson
    // shows that BTN_BuySlot1 sold nothing.
    Press({"BTN_Wardrobe", "BTN_Info", "BTN_BuySlot1", "BTN_Slot0"});
    Shot("inventory-lesson");
    EXPECT_EQ(ArrowTurn(), Math::Zero) << "at the first card";
    EXPECT_THAT(TextsUnderArrow(true), testing::IsEmpty());
    FollowArrow({"BTN_OwnWeapon"});
    Shot("detail-lesson");
    // Closing the detail is ignored during the lesson, or the arrow could not be on BTN_Equip
    // next.
    Press({"BTN_Close"});
    FollowArrow({"BTN_Equip"});
    Press({"BTN_EquipModeCancel"});
    EXPECT_EQ(PointedAt(), "BTN_Slot0");
    EXPECT_EQ(ArrowTurn(), Math::Zero) << "at the main slot";
    EXPECT_THAT(TextsUnderArrow(true), testing::IsEmpty()) << "at the main slot";
    // While a slot is being chosen, Close does work. The lesson is not lost: the arrow starts over
    // at BTN_Weapon.
    Press({"BTN_Close"});
    FollowArrow({"BTN_Weapon", "BTN_OwnWeapon", "BTN_Equip", "BTN_Slot0"});
    EXPECT_EQ(std::pair(InSlot(0), Owned(Stackable_Gold)), std::pair(better, std::int64_t{500}));
    Press({"BTN_Close"});

    OnBoardingManager::SetTutoProgress(UnlockWeaponSlot);
    FollowArrow({"BTN_Weapon"});
    Press({"BTN_OwnWeapon", "BTN_Slot0"});
    EXPECT_EQ(ArrowTurn(), Math::Zero) << "at the slot to buy";
    EXPECT_THAT(TextsUnderArrow(true), testing::IsEmpty()) << "at the slot to buy";
    FollowArrow({"BTN_BuySlot1"});
    // The lesson ends with the purchase, so no arrow is left.
    EXPECT_EQ(PointedAt(), "");
    Press({"BTN_Close"});

    OnBoardingManager::SetTutoProgress(EquipSubWeapon);
    FollowArrow({"BTN_Weapon", "BTN_OwnWeapon", "BTN_Equip"});
    // The main slot is the wrong target here. The check of slot 0 below shows that this tap did
    // not replace the better weapon.
    Press({"BTN_Slot0"});
    EXPECT_THAT(TextsUnderArrow(true), testing::IsEmpty()) << "at the first sub slot";
    FollowArrow({"BTN_Slot1"});
    EXPECT_EQ(InSlot(0), better);
    EXPECT_NE(InSlot(1), 0);
    Press({"BTN_Close"});

    OnBoardingManager::SetTutoProgress(RecycleWeapon);
    FollowArrow({"BTN_Weapon"});
    Press({"BTN_OwnWeapon", "BTN_Slot0"});
    FollowArrow({"BTN_OpenRecycle"});
    // With a dagger free to recycle, neither leaving nor selecting by rarity is allowed; the arrow
    // insists on the single card.
    Press({"BTN_Close", "BTN_AllCommon"});
    Shot("recycle-lesson");
    EXPECT_THAT(TextsUnderArrow(), testing::IsEmpty());
    FollowArrow({"BTN_RecycleWeapon"});
    Press({"BTN_Close", "BTN_RecycleWeapon"});
    FollowArrow({"BTN_Recycle_On"});
    // Three less the one free dagger. The two equipped weapons remain.
    EXPECT_EQ(WeaponManager::OwnList().Count(), 2);
    Press({"BTN_Close"});

    OnBoardingManager::SetTutoProgress(LevelUpWeapon);
    FollowArrow({"BTN_Weapon", "BTN_Slot0"});
    // Would take the weapon off if it were not ignored; slot 0 is checked for it below.
    Press({"BTN_Equip"});
    FollowArrow({"BTN_Upgrade"});
    EXPECT_EQ(std::pair(InSlot(0), LevelOf(better)), std::pair(better, 2));
    EXPECT_EQ(PointedAt(), "");
}

TEST_F(WeaponScreenTest, LessonsDoNotTrapAPlayerWhoIsNotReadyForThem) {
    BeginWithMenus(false);
    // A single weapon that is not equipped: there is nothing to recycle and no main weapon to
    // level up.
    const int only = Own(Dagger);
    OnBoardingManager::SetTutoProgress(RecycleWeapon);
    FollowArrow({"BTN_Weapon", "BTN_OpenRecycle"});
    // Close must work here, unlike in the recycle lesson above, because this player cannot finish
    // the step.
    Press({"BTN_Close"});
    EXPECT_FALSE(IsOpen<WeaponRecycleView>());
    Press({"BTN_Close"});

    Give(Stackable_Gold, 500);
    Give(Scroll, 20);
    OnBoardingManager::SetTutoProgress(LevelUpWeapon);
    // With the main slot empty, the arrow goes to the weapon's card instead of BTN_Slot0, so the
    // lesson can still be completed.
    FollowArrow({"BTN_Weapon", "BTN_OwnWeapon", "BTN_Upgrade"});
    EXPECT_EQ(LevelOf(only), 2);
}

TEST_F(WeaponScreenTest, TheHunterStillMovesAfterAVisitToTheWardrobe) {
    BeginWithMenus();
    Press({"BTN_Weapon", "BTN_Wardrobe"});
    EXPECT_TRUE(Shows("Costumes"));
    Press({"BTN_Close"});
    EXPECT_TRUE(PreviewPlayer::Instance()->GetNode().IsActiveSelf());
}

TEST_F(WeaponScreenTest, NoOrderOfTapsLocksTheScreensOfARichPlayer) {
    BeginWithMenus();
    Install(SmithyId);
    for (const WeaponData* weapon : WeaponData::GetAllData()) {
        // One weapon of each row, those whose id divides by 5 at level 7 and the others at level
        // 1, so that the lists are long and mixed.
        Own(weapon->id, weapon->id % 5 == 0 ? 7 : 1);
    }
    for (const E_StackableItemType type : CostFormList::Materials()) {
        Give(type, 123'456);
    }
    Give(Stackable_Gem, 5000);
    for (int slot = 0; slot < 4; ++slot) {
        // Picks the unique ids 6, 15, 24 and 33 for slots 0 to 3. The results are not checked.
        WeaponManager::EquipWeapon(slot * 9 + 6, slot, true);
    }
    Wait(3.0);
    Press({"BTN_Weapon"});
    Shot("weapons-long");
    Press({"BTN_OwnWeapon", "BTN_Upgrade"});
    Wait(1.0);
    Shot("detail-epic");
    Press({"BTN_Close", "BTN_OpenRecycle"});
    Press({"BTN_AllCommon", "BTN_AllSuperior", "BTN_AllMagic", "BTN_AllRare", "BTN_AllUnique", "BTN_AllEpic"});
    Shot("recycle-long");

    // A fixed seed repeats the same choices on each run, so a failure can be played again.
    Rng rng(7);
    for (int tap = 0; tap < 1500; ++tap) {
        // Collected anew for each tap, because the last one may have opened or closed a screen.
        // Buttons without a press point are left out.
        std::vector<Vec2> points;
        for (const Button* button : Scenes::FindAll<Button>()) {
            if (const auto point = Drive::Widgets::PressPoint(button->GetNode())) {
                points.push_back(*point);
            }
        }
        if (!points.empty()) {
            Game().Tap(points[rng.Range(0, static_cast<int>(points.size()))]);
        }
        // Pauses from nothing up to 0.3 seconds let some taps land in the middle of an animation.
        Wait(rng.Range(0.0f, 0.3f));
    }

    // Tries the ways out in this order and stops at the first tap that succeeds, so one call
    // leaves one screen at most. Execute is used because a missing button is a normal answer here;
    // a reply without "ok" counts as a failure.
    const auto leaveOne = [this] {
        return std::ranges::any_of(std::array{"BTN_Click", "BTN_Dimmed", "BTN_Cancel", "BTN_Close"}, [this](auto name) {
            return Game().Execute(fmt::format("tap {}", name)).value("ok", false);
        });
    };
    // Eight rounds, to get out of screens that lie on top of each other. Once nothing is left to
    // close, a round does nothing.
    for (int screen = 0; screen < 8; ++screen) {
        Wait(2.2);
        leaveOne();
    }
    Press({"BTN_Weapon"});
    EXPECT_TRUE(IsOpen<WeaponManagementView>());
}

TEST_F(WeaponScreenTest, SpareSlotControlsFollowTheOpenSlots) {
    BeginWithMenus();
    Node* layer = ViewManager::GetView<WeaponManagementView>()->GetNode().Parent();
    // The type_identity argument lets the call deduce the control's type. The slot index is set
    // here, before the caller runs Init.
    const auto make = [layer]<class Control>(std::type_identity<Control>, int slot) -> Control& {
        auto& control = *Template::Load(Control::PATH)->template Instantiate<Control>(layer);
        control._slotIndex = slot;
        return control;
    };
    std::vector<std::pair<bool, int>> touched;
    std::vector<WeaponChooseEquipSlotButton*> choices;
    // No slot, the open slot and one still to be bought; of these, only the choice for slot 0 may
    // show its button at first.
    for (const int slot : {-1, 0, 1}) {
        choices.push_back(&make(std::type_identity<WeaponChooseEquipSlotButton>(), slot));
        // The callback keeps a reference to touched, which therefore has to live until the
        // controls are released.
        choices.back()->Init([&touched](bool isMain, int index) { touched.emplace_back(isMain, index); });
    }
    const auto shown = [](const auto* control) { return control->BTN_Select->GetNode().IsActiveSelf(); };
    EXPECT_EQ(std::tuple(shown(choices[0]), shown(choices[1]), shown(choices[2])), std::tuple(false, true, false));
    for (auto* choice : choices) {
        // Called directly, so hidden buttons answer too. Slots 0 and 1 report themselves, while -1
        // logs an error and reports nothing.
        choice->OnButtonEvent(*choice->BTN_Select);
    }
    EXPECT_EQ(touched, (std::vector<std::pair<bool, int>>{{false, 0}, {false, 1}}));
    EXPECT_EQ(TakeErrors().size(), 1u) << "the choice without a slot";

    auto& next = make(std::type_identity<WeaponPurchaseEquipSlotButton>(), 1);
    auto& later = make(std::type_identity<WeaponPurchaseEquipSlotButton>(), 2);
    next.Init();
    later.Init();
    const auto state = [](const WeaponPurchaseEquipSlotButton& control) {
        return std::pair(control._purchaseBtn->GetNode().IsActiveSelf(), control._GO_LockFrame->IsActiveSelf());
    };
    // The next slot to buy shows its purchase button and the one after it a lock.
    EXPECT_EQ(std::pair(state(next), state(later)), std::pair(std::pair(true, false), std::pair(false, true)));
    EXPECT_EQ(next._TMP_Cost->GetColor(), SO_ConfigData::Instance().Color_RedError);
    next.OnTouch();
    EXPECT_EQ(WeaponManager::UnlockedSlotCount(), 1) << "bought without the price";

    Give(next.CostType, next.CostAmount);
    next.UpdateCostText();
    EXPECT_EQ(next._TMP_Cost->GetColor(), SO_ConfigData::Instance().Color_White);
    next.OnTouch();
    EXPECT_EQ(WeaponManager::UnlockedSlotCount(), 2);
    // Buying slot 1 clears its own control, turns the lock on slot 2 into a purchase button and
    // reveals the choice for slot 1, though the test calls nothing on those other two.
    EXPECT_EQ(std::pair(state(next), state(later)), std::pair(std::pair(false, false), std::pair(true, false)));
    EXPECT_TRUE(shown(choices[2]));
    for (auto* choice : choices) {
        choice->Release();
    }
    next.Release();
    later.Release();
}

}  // namespace
}  // namespace Zentoria
