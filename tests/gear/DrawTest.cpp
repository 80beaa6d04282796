/*
 * Plays the weapon draw through its screens: paying, the card, the result with its choice of slot,
 * and the exchange of levels with the weapon worn before. Most cases prepare owned weapons,
 * currencies and lesson flags directly, then tap buttons by name and compare the managers' state
 * with the texts shown. Prices and costs are mostly read from the game's own data, so changed
 * balancing does not break the checks. The waits matter, because taps have to fall before, during
 * or after particular animations.
 */
#include "data/currency/ItemFormFillInfo.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "data/statics/WeaponData.h"
#include "economy/chests/ChestRewardView.h"
#include "economy/stackables/StackableItemHelper.h"
#include "gear/GearTest.h"
#include "gear/gacha/BTN_Gacha_Get.h"
#include "gear/gacha/GachaManager.h"
#include "gear/gacha/GachaResultToastView.h"
#include "gear/gacha/SmithyUpgradePopup.h"
#include "gear/gacha/WeaponGachaView.h"
#include "gear/result/WeaponAcquireView.h"
#include "gear/result/WeaponEquipmentView.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/NumberFormat.h"
#include "runtime/TimeManager.h"

namespace Zentoria {
namespace {

class DrawTest : public GearTest {
protected:
    static constexpr int EpicDagger = 1008;

    // Counts draws since the start of the save. SkipLesson sets the count to 2, so 2 means that no
    // draw has been made in the tests that use it.
    static std::int64_t Draws() {
        return GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Smithy_Gacha);
    }
    // Gives exactly the price of that many draws, so a balance of zero afterwards shows that each
    // was paid once.
    static void Afford(int draws) { Give(GachaManager::Price().CostType, GachaManager::Price().Amount * draws); }
    static void SkipLesson() {
        OnBoardingManager::SetFirstGachaDone(true);
        OnBoardingManager::SetSecondGachaDone(true);
        GlobalEventManager::SetEventCount(E_GlobalEventType::Smithy_Gacha, 2);
    }

    /// From the tap that pays until the result takes taps.
    void WaitForResult() {
        ASSERT_TRUE(RunUntil([] { return IsOpen<WeaponEquipmentView>() || IsOpen<WeaponAcquireView>(); }));
        // Some weapons are introduced on a card first. It ignores taps for a while, so the wait
        // comes before the tap that leads on to the result.
        if (IsOpen<WeaponAcquireView>()) {
            Wait(2.1);
            Tap("BTN_Click");
        }
        Wait(0.7);
    }
    // Opens the result for a weapon that is already owned, without a draw or a payment, and waits
    // until it takes taps.
    void Offer(int uniqueId) {
        ViewManager::ShowView<WeaponEquipmentView>({}, WeaponManager::GetWeaponStatus(uniqueId));
        Wait(0.6);
    }
};

TEST_F(DrawTest, TheFirstDrawIsTaughtPaidOnceAndKeptOverARestart) {
    // The lesson runs in an earlier session. What is checked after Begin has therefore been
    // through saving and loading.
    EarlierRun([this] {
        OpenMenus();
        const int old = Own(Dagger, 3);
        WeaponManager::EquipMainWeapon(old);
        OnBoardingManager::SetTutoProgress(E_TutoProgress::CreateWeapon);
        Press({"BTN_Forge"});
        EXPECT_EQ(WeaponManager::OwnList().Count(), 1) << "drawn without the price";

        Afford(1);
        FollowArrow({"BTN_Forge"});
        // Moved on by hand, in place of the code that would otherwise advance the lesson after the
        // draw.
        OnBoardingManager::SetTutoProgress(E_TutoProgress::WeaponCreated);
        ASSERT_TRUE(RunUntil(&IsOpen<WeaponAcquireView>));
        // Tapped too early on purpose. Time is still stopped afterwards, which shows that the card
        // is still up.
        Press({"BTN_Click"});
        EXPECT_EQ(TimeManager::TimeScale(), 0.0f) << "the card went at once";
        WaitForResult();
        EXPECT_EQ(TimeManager::TimeScale(), 1.0f);
        Shot("result-first");

        // Neither button ends the lesson: the arrow must still be pointing at Equip afterwards.
        Press({"BTN_Store", "WeaponEquipmentView/BTN_Close"});
        FollowArrow({"BTN_Equip"});
        Press({"BTN_Equip"});
        FollowArrow({"BTN_Store"});
        Wait(0.5);
        EXPECT_EQ(PointedAt(), "");
        // The exchange has moved the levels over: the old dagger drops from 3 to 1 and the drawn
        // one has 3 after the restart.
        EXPECT_EQ(LevelOf(old), 1);
        Press({"BTN_Weapon"});
        EXPECT_TRUE(Shows("Inventory"));
    });
    Begin();
    const WeaponStatusPtr drawn = WeaponManager::GetEquipingMainWeaponStatus();
    EXPECT_EQ(std::tuple(drawn->WeaponId(), drawn->Level(), drawn->FixedDPSAdd()), std::tuple(Dagger, 3, 1));
    EXPECT_EQ(Owned(GachaManager::Price().CostType), 0);
    EXPECT_EQ(UserCurrencyManager::SmithyExpAcc(), 1);

    const auto next = [] { return WeaponManager::AcquireRandomWeaponStatus(LevelUpData_Smithy::MaxLevel()); };
    // Even at the highest smithy level the second draw is fixed, Common with a bonus of 2. The
    // third no longer carries a bonus.
    const WeaponStatusPtr second = next();
    EXPECT_EQ(std::pair(second->Rarity(), second->FixedDPSAdd()), std::pair(E_Rarity::Common, std::int64_t{2}));
    EXPECT_EQ(next()->FixedDPSAdd(), 0);
}

TEST_F(DrawTest, AHundredThousandDrawsMatchTheOddsOnTheScreen) {
    constexpr int draws = 100'000;
    constexpr int level = 6;
    BeginWithMenus();
    SkipLesson();
    Install(SmithyId, level);
    UserCurrencyManager::CheatSetSmithyLevel(level);
    ViewManager::ShowView<SmithyUpgradePopup>({}, int{SmithyId});
    Afford(draws);

    OrderedMap<E_Rarity, int> counts;
    for (int draw = 0; draw < draws; ++draw) {
        const WeaponStatusPtr weapon = GachaManager::TryWeaponGacha();
        ++counts[weapon->Rarity()];
        // Deleted at once, so the list of owned weapons does not grow with the draws.
        WeaponManager::TryDeleteWeapon(weapon->UniqueId());
    }
    EXPECT_EQ(Owned(GachaManager::Price().CostType), 0);
    int onTheScreen = 0;
    for (const RarityRateForm* form : ViewManager::GetView<SmithyUpgradePopup>()->_rarityRateForms) {
        const std::string& name = form->IMG_Grade->GetNode().GetInChildren<Text>()->GetText();
        const Text& rate = *form->_current.TMP_Rate;
        // A hidden rate counts as 0. The tolerance is then 0 as well, so a single weapon of that
        // rarity fails the test.
        const double shown = rate.GetNode().IsActiveSelf() ? std::stod(rate.GetText()) / 100.0 : 0.0;
        const auto count = std::ranges::find(counts, name, [](const auto& each) { return Enum::Name(each.first); });
        // The deviation of a binomial count, times four. For a rate of 10 % that is 4 *
        // sqrt(100000 * 0.1 * 0.9), about 379 around 10000, so chance alone seldom fails the test.
        const double fourSigma = 4.0 * std::sqrt(draws * shown * (1.0 - shown));
        EXPECT_NEAR(count != counts.end() ? count->second : 0, shown * draws, fourSigma) << name;
        // Summed up so that a rarity without a form on the screen shows as a shortfall; the loop
        // alone would miss it.
        onTheScreen += count != counts.end() ? count->second : 0;
    }
    EXPECT_EQ(onTheScreen, draws) << "A rarity was drawn that the screen does not list";
}

TEST_F(DrawTest, ADrawThatYieldsNoWeaponCostsNothing) {
    BeginWithMenus();
    SkipLesson();
    Afford(1);
    // Without its data the manager cannot yield a weapon. The price, the smithy's experience and
    // the draw count must then stay as they were, and the same money must buy a weapon after Init.
    GachaManager::Release();
    Press({"BTN_Forge"});

    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Owned(GachaManager::Price().CostType), GachaManager::Price().Amount);
    EXPECT_EQ(std::pair(UserCurrencyManager::SmithyExpAcc(), Draws()), std::pair(0, std::int64_t{2}));
    GachaManager::Init();
    Press({"BTN_Forge"});
    EXPECT_EQ(WeaponManager::OwnList().Count(), 1);
}

TEST_F(DrawTest, TheSmithForgesUntilHisNextLevelCanBeBought) {
    BeginWithMenus();
    SkipLesson();
    Install(SmithyId);
    WalkToDoor(SmithyId);
    Wait(1.0);
    Press({"BTN_Gacha"});
    EXPECT_EQ(Draws(), 2) << "drawn without the price";

    const int needed = LevelUpData_Smithy::GetRequireExp(1);
    // A draw gives one point of experience, so the experience required is also the number of draws
    // to pay for.
    Afford(needed);
    Give(Stackable_Gold, 50);
    Give(Stackable_Rock, 10);
    // The materials are there but the draws are not, so this press must not take the gold.
    Press({"BTN_Smithy", "BTN_LevelUp"});
    Shot("smithy-early");
    EXPECT_EQ(Owned(Stackable_Gold), 50) << "levelled without the draws";
    Press({"BTN_Close"});
    Shot("forge-idle");

    for (int draw = 0; draw < needed; ++draw) {
        Tap("BTN_Gacha");
        Wait(0.62);
        Shot("forge-blow");
        // In the middle of the blow the button cannot be tapped and Tap throws, so an impatient
        // second tap cannot pay for another draw.
        EXPECT_THROW(Tap("BTN_Gacha"), std::runtime_error);
        WaitForResult();
        Shot(fmt::format("result-{}", draw));
        // Equipping the first and storing the rest covers both ways out of the result; the count
        // afterwards shows that both keep the weapon.
        Press({draw == 0 ? "BTN_Equip" : "BTN_Store"});
        Wait(0.5);
    }
    EXPECT_EQ(WeaponManager::OwnList().Count(), needed);
    EXPECT_NE(InSlot(0), 0);

    OnBoardingManager::SetTutoProgress(E_TutoProgress::UpgradeSmithyGacha);
    Press({"BTN_Smithy"});
    EXPECT_THAT(TextsUnderArrow(), testing::IsEmpty());
    FollowArrow({"BTN_LevelUp"});
    Shot("smithy-levelled");
    // The level is held by the currency manager and by the building, and the two have to rise
    // together.
    EXPECT_EQ(std::pair(UserCurrencyManager::SmithyCurLevel(), Building(SmithyId).Controller()->CurLevel()),
              std::pair(2, 2));
    // Zero for both shows that the 50 gold and 10 rock were the exact cost.
    EXPECT_EQ(Owned(Stackable_Gold) + Owned(Stackable_Rock), 0);
    Press({"BTN_Close", "BTN_Close", "BTN_Weapon"});
    EXPECT_FALSE(IsOpen<WeaponGachaView>());
}

TEST_F(DrawTest, AnExchangeThatLosesLevelsShowsTheTrueDamageAsksAndRefunds) {
    BeginWithMenus();
    const int veteran = Own(EpicDagger, 14);
    WeaponManager::EquipMainWeapon(veteran);
    const int drawn = Own(Dagger);
    Offer(drawn);
    const auto& view = *ViewManager::GetView<WeaponEquipmentView>();
    // Read before the exchange, to be compared later with the damage that the weapon really has.
    const std::string promised = view._gainForm->_dpsValue->GetText();

    Press({"BTN_Equip"});
    Shot("result-warning");
    Press({"BTN_Cancel"});
    // Cancelling the warning must leave the slot as it was and refund nothing.
    EXPECT_EQ(std::pair(InSlot(0), Owned(Stackable_Gold)), std::pair(veteran, std::int64_t{0}));

    Press({"BTN_Equip", "BTN_Confirm"});
    Wait(0.4);
    Shot("result-transfer");
    Wait(2.0);
    // The new weapon takes levels up to 10 and the veteran falls back to 1. The four levels from
    // 10 to 14 are lost, and the loop below expects exactly their cost back.
    EXPECT_EQ(std::tuple(InSlot(0), LevelOf(drawn), LevelOf(veteran)), std::tuple(drawn, 10, 1));
    EXPECT_EQ(promised, Exrensions::To1000KFormat(WeaponManager::GetWeaponStatus(drawn)->DPS()));
    EXPECT_EQ(view._currentForm->_dpsValue->GetText(), promised);
    for (const auto& [type, amount] : WeaponManager::GetRequireLevelCostRange(10, 14)) {
        EXPECT_EQ(Owned(type), amount);
    }
}

// Turning to another slot while the levels still flow shows that slot's weapon as it is, not the count of the other.
TEST_F(DrawTest, ChoosingAnotherSlotDuringAnExchangeShowsThatSlotsOwnFigures) {
    BeginWithMenus();
    WeaponManager::SetUnlockedSlotCount(2);
    const int veteran = Own(EpicDagger, 12);
    WeaponManager::EquipWeapon(veteran, 0);
    const int bystander = Own(EpicDagger, 20);
    WeaponManager::EquipWeapon(bystander, 1, true);
    Offer(Own(1006));
    const auto& form = *ViewManager::GetView<WeaponEquipmentView>()->_currentForm;
    ASSERT_EQ(form._weaponForm->_levelView->TMP_Level->GetText(), "Lv12") << "the weaker slot comes first";
    // Taken before the exchange starts, since these figures must not be touched by it.
    const std::pair bystanderShown(std::string("Lv20"),
                                   Exrensions::To1000KFormat(WeaponManager::GetWeaponStatus(bystander)->DPS()));

    Tap("BTN_Equip");
    // Long enough for the levels to be flowing when the slot is changed.
    Wait(0.5);
    Tap("BTN_Right");
    std::vector<std::pair<std::string, std::string>> seen;
    // Watches for a frame with wrong figures, so running out the 2 s without one is the success.
    // The last pair seen is printed on a failure.
    ASSERT_FALSE(RunUntil(
        [&] {
            seen.emplace_back(form._weaponForm->_levelView->TMP_Level->GetText(), form._dpsValue->GetText());
            return seen.back() != bystanderShown;
        },
        2.0))
        << seen.back().first << ", " << seen.back().second << " after " << seen.size() << " frames";
}

TEST_F(DrawTest, AChestsWeaponIsShownAndThenOffered) {
    BeginWithMenus();
    SkipLesson();
    OnBoardingManager::SetFirstChestRewarded(true);
    // The weapon is owned from here on. The chest view just shows it, and its unique id tells
    // later that this very one was equipped.
    const RewardList rewards{WeaponManager::AcquireRandomWeapon(LevelUpData_Smithy::MaxLevel())};
    ViewManager::ShowView<ChestRewardView>({}, 1, rewards);
    Press({"BTN_NextReward"});
    Shot("chest-weapon");
    Press({"BTN_NextReward"});
    Wait(0.5);
    Press({"BTN_TakeRewards"});
    WaitForResult();
    Press({"BTN_Equip"});
    EXPECT_EQ(InSlot(0), rewards.front().UniqueId());
}

TEST_F(DrawTest, TheResultProposesTheEmptyOrTheWeakestSlot) {
    BeginWithMenus();
    WeaponManager::EquipWeapon(Own(1004, 9), 0);
    WeaponManager::EquipWeapon(Own(1002, 4), 1, true);
    WeaponManager::SetUnlockedSlotCount(3);
    const int first = Own(1006);
    Offer(first);
    // Slots 0 and 1 are taken, so the empty slot 2 must be proposed without a turn of the arrows.
    Press({"BTN_Equip"});
    EXPECT_EQ(InSlot(2), first);

    // Raised so that slot 1 with its level 4 is now the weakest. Two steps to the left from there
    // lead over slot 0 round to slot 2, whose level 20 passes to the new weapon.
    WeaponManager::CheatChangeWeaponLevel(first, 20);
    const int second = Own(EpicDagger);
    WeaponEquipmentView::Present(WeaponManager::GetWeaponStatus(second), {});
    Wait(2.3);
    Shot("introduction");
    WaitForResult();
    Shot("result-epic");
    Press({"BTN_Left", "BTN_Left", "BTN_Equip"});
    EXPECT_EQ(std::pair(InSlot(2), LevelOf(second)), std::pair(second, 20)) << "from slot 1, round to slot 2";
    Tap("BTN_Store");
    Wait(0.3);
    Shot("result-stored");
}

TEST_F(DrawTest, TheDrawToastShowsItsWeaponsForThreeSecondsAndTheBuyButtonItsPrice) {
    BeginWithMenus();
    // The toast and the button are put beside the open view, under the same parent.
    Node* layer = ViewManager::GetView<WeaponGachaView>()->GetNode().Parent();
    auto& toast = *Template::Load(GachaResultToastView::PATH)->Instantiate<GachaResultToastView>(layer);
    auto& buy = *Template::Load(BTN_Gacha_Get::PATH)->Instantiate<BTN_Gacha_Get>(layer);
    Wait(0.1);
    EXPECT_FALSE(toast.Visible());

    const int worn = Own(Dagger);
    WeaponManager::EquipMainWeapon(worn);
    const int spare = Own(EpicDagger);
    const std::vector infos{ItemFormFillInfo::CreateFillInfo_Weapon(worn, Dagger, E_Rarity::Common, 0, false),
                            ItemFormFillInfo::CreateFillInfo_Weapon(spare, EpicDagger, E_Rarity::Epic, 0, true)};
    toast.Show(infos);
    buy.SetData(1, Enum::ToInt(GachaManager::Price().CostType), 1);
    Wait(0.2);
    Shot("draw-toast");
    const auto& forms = toast._weaponFormUIList;
    // The toast holds more forms than there are weapons. This makes the third one safe to index,
    // and it must be hidden.
    ASSERT_GT(forms.size(), infos.size());
    EXPECT_TRUE(forms[0]->GetNode().IsActiveSelf() && forms[0]->IsEquipped());
    EXPECT_TRUE(forms[1]->GetNode().IsActiveSelf() && !forms[1]->IsEquipped());
    EXPECT_EQ(forms[1]->Def()->id, EpicDagger);
    EXPECT_FALSE(forms[2]->GetNode().IsActiveSelf());
    // Together with the 0.2 s before, this makes 2.8 s, when the toast must still be up. Another
    // 0.4 s make 3.2 s, when it must be gone.
    Wait(2.6);
    EXPECT_TRUE(toast.Visible());
    Wait(0.4);
    EXPECT_FALSE(toast.Visible());

    const auto type = GachaManager::Price().CostType;
    // Filled a second time, so the texts must replace those of the first call.
    buy.SetData(3, Enum::ToInt(type), 1500);
    EXPECT_EQ(buy.TMP_Random->GetText(), "Random X3");
    EXPECT_EQ(buy.TMP_Price->GetText(), "1500");
    EXPECT_EQ(buy.IMG_Icon->GetSprite(), StackableItemHelper::GetItemIcon(type));
    // The two frames exclude each other, so both are checked in either state.
    for (const bool purchasable : {false, true}) {
        buy.SetPurchasable(purchasable);
        EXPECT_EQ(buy.IMG_Frame_On->GetNode().IsActiveSelf(), purchasable);
        EXPECT_NE(buy.IMG_Frame_Off->GetNode().IsActiveSelf(), purchasable);
    }
}

}  // namespace
}  // namespace Zentoria
