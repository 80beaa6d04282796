/*
 * Drives the static wallet through its currencies, experience, smithy, cargo, portal and pickup
 * combo, and checks the text form of amounts. A wallet test plants the tables or files it needs,
 * calls Open, subscribes with the Listen overloads and then acts. What is announced lands in one
 * list as text, so a single comparison covers the kind, the arguments and the order. Saved state
 * is read back from the files, after running frames or after an explicit save.
 */
#include <array>
#include <limits>

#include "data/SaveTest.h"
#include "data/currency/CurrencyHelper.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "engine/core/DateTime.h"
#include "foundation/Host.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum E_StackableItemType;
using Counted = E_GlobalEventType;
using Wallet = UserCurrencyManager;

class WalletTest : public SaveTest {
protected:
    // Wallet::Init fails while the store is not started, so the store has to come first. Plant
    // tables and files before calling this.
    static void Open() {
        Host::SetRoutineHost(&Node::Create("App").Add<BehaviourBase>());
        SaveDataManager::Init();
        ASSERT_TRUE(GlobalEventManager::Init());
        ASSERT_TRUE(Wallet::Init());
    }

    /// Notes every firing of the event in `heard`, as its name and arguments.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        // The fold appends each argument with a space before it: gold with 5 gives "gold 5", and
        // an event without arguments gives the bare name. The handler holds this, so the event
        // must not fire once the fixture is gone.
        event +=
            [this, name = std::move(name)](Args... args) { heard.push_back((name + ... + fmt::format(" {}", args))); };
    }

    // An entry reads type[parameter] count. The count is what this one raise added and not the
    // running total, so going from level 3 to 5 gives "Level_Up[0] 2".
    void Listen(E_GlobalEventType type) {
        GlobalEventManager::RegistListener_TypeFilter(type, [this](E_GlobalEventType raised, const IEventParam& param) {
            heard.push_back(fmt::format("{}[{}] {}", raised, param.EventParam(), param.LastIncreasedCount()));
        });
    }

    void ListenToLevels() {
        Listen(Counted::Level_Up);
        Listen(Counted::Level_Reached);
        Listen(Wallet::OnChangeLevel, "level");
        Listen(Wallet::OnChangeExp_Acc, "acc");
        Listen(Wallet::OnChangeExp, "exp");
        Listen(Wallet::OnChangeExp_WithLevel_Acc, "acc+level");
        Listen(Wallet::OnChangeExp_WithLevel, "exp+level");
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    /// The wood that the next start would find, in the inventory and the cargo.
    static std::int64_t WoodOnDisk() {
        // A fresh record loads from the file, so the sum does not come from the store's live copy.
        const auto record = std::make_shared<SaveData_UserCurrency>();
        record->Load();
        return record->StackableItems.ValueOr(Stackable_Wood) + record->StackableItemsCargo.ValueOr(Stackable_Wood);
    }

    std::vector<std::string> heard;
};

// Before Init the changing calls do nothing and raise no error. The single error comes from Init,
// which refuses because the store was not started.
TEST_F(WalletTest, IsNeutralBeforeInit) {
    Wallet::AddStackableItem(Stackable_Gold, 5);
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 5);
    Wallet::AddExp(500);
    Wallet::ExecuteSmithyLevelUp();
    Wallet::ClearCargoToInventory();

    EXPECT_EQ(std::tuple(Wallet::Gold(), Wallet::CurCargo(), Wallet::Level(), Wallet::SmithyCurLevel()),
              std::tuple(0, 0, 1, 1));
    EXPECT_FALSE(Wallet::Init());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ManagedData is null")));
}

TEST_F(WalletTest, ChangesAreAnnouncedInOrderAndSavedInTheNextFrame) {
    Open();
    Listen(Wallet::OnChangeGold, "gold");
    Listen(Wallet::OnChangeGem, "gem");
    Listen(Wallet::OnChangeStackableItem, "item");
    Listen(Wallet::OnChangeCurrency, "any");
    Listen(Counted::Collect);
    Listen(Counted::Collect_SpecificObject);

    Wallet::AddStackableItem(Stackable_Gold_T2, 5);
    EXPECT_THAT(TakeHeard(), ElementsAre("gold 5", "item Stackable_Gold 5", "any", "Collect[0] 5",
                                         "Collect_SpecificObject[1001] 5"));
    // The gem amount does not fit in 32 bits. The final false leaves out the Collect counts, so
    // only the wallet's own events are heard.
    Wallet::AddStackableItems({{Stackable_Gem, 3'000'000'000}, {Stackable_Wood, 4}}, false);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("gem 3000000000", "item Stackable_Gem 3000000000", "any", "item Stackable_Wood 4", "any"));
    // Setting the value already held is silent. The -7 is stored as 0, also silently, but leaves a
    // key for rock, and that key is what counts as having had it before. Gems have a member of
    // their own and gain no key.
    Wallet::SetStackableItem(Stackable_Gold, 5);
    Wallet::SetStackableItem(Stackable_Rock, -7);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_TRUE(Wallet::CheckStackableItemEatBefore(Stackable_Rock));
    EXPECT_FALSE(Wallet::CheckStackableItemEatBefore(Stackable_Gem));

    RunFrames();
    EXPECT_THAT(DocumentOf("save_currency"),
                HasSubstr(R"({"gold":"5", "gem":"3000000000", "lv":"1", "exp":"0", "stack":"{\"10\":4,\"20\":0}")"));
}

TEST_F(WalletTest, PaysAllOrNothingAndTiersAsGold) {
    Open();
    // Higher gold tiers are spent as plain gold: 10 less 4 leaves 6. Being one short only returns
    // false and raises no error.
    Wallet::SetStackableItem(Stackable_Gold, 10);
    EXPECT_FALSE(Wallet::TryPayStackableItem(Stackable_Gold, 11));
    EXPECT_TRUE(Wallet::TryPayStackableItem(Stackable_Gold_T2, 0));
    EXPECT_TRUE(Wallet::CheckStackableItemEnough(Stackable_Gold_T3, 10));
    EXPECT_TRUE(Wallet::TryPayStackableItem(Stackable_Gold_T3, 4));

    // Negative amounts and the Unknown type are misuse and not a lack of funds, so each of these
    // five calls raises an error, even the payment of 0.
    EXPECT_FALSE(Wallet::TryPayStackableItem(Stackable_Gold, -1));
    EXPECT_FALSE(Wallet::TryPayStackableItem_Cargo(Stackable_Gold, -1));
    EXPECT_FALSE(Wallet::TryPayStackableItem(Unknown, 0));
    Wallet::AddStackableItem(Unknown, 1);
    Wallet::AddExp(-1);
    EXPECT_THAT(TakeErrors(), SizeIs(5));
    EXPECT_EQ(Wallet::Gold(), 6);
    EXPECT_TRUE(Wallet::GetAllStackableItemAmount().IsEmpty());
}

// Gold plus 1, two full cargo stacks and the portal time plus 30 seconds would all pass the 64-bit
// maximum and have to stop there. The smithy level is already the largest 32-bit number, so its
// next level must not wrap to a negative one.
TEST_F(WalletTest, HugeSavedNumbersDoNotWrapAround) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    WriteDocument("save_currency",
                  fmt::format(R"({{"gold":"{0}", "exp":"{0}", "lv":"2147483647", "s_lv":"2147483647", "pot":"{0}",)"
                              R"("stack":"{{}}", "stack_c":"{{\"10\":{0},\"20\":{0}}}"}})",
                              most));
    AddTable("RemoteConfig", R"({"id":1,"key":"HomePortalCoolTimeSec","value":"30"})");
    Open();
    Wallet::ReCalculateCurCargoAmount();
    Wallet::AddStackableItem(Stackable_Gold, 1);
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 1);
    Wallet::ExecuteSmithyLevelUp();

    EXPECT_EQ(std::tuple(Wallet::Gold(), Wallet::CurCargo(), Wallet::NextPortalTimeTick()),
              std::tuple(most, most, most));
    EXPECT_GT(Wallet::SmithyNextLevel(), 1);
}

TEST_F(WalletTest, ExperienceCrossesSeveralLevelsAtOnceAndStopsAtTheCap) {
    Open();
    ListenToLevels();

    // The table asks for 0, 100, 300, 600 and 1000. 375 passes 300, so the level is 3 with 75
    // over, and 75 of the 300 up to level 4 gives the rate 0.25.
    Wallet::AddExp(375);
    EXPECT_THAT(TakeHeard(), ElementsAre("Level_Up[0] 2", "level 3", "Level_Reached[0] 3", "acc 375", "exp 75",
                                         "acc+level 375 3", "exp+level 75 3"));
    EXPECT_EQ(Wallet::ExpRate(), 0.25f);

    // The announcement still carries 5375, while the total reads as the cap of 1000 afterwards. At
    // the last level the experience within the level is 0.
    Wallet::AddExp(5000);
    EXPECT_THAT(TakeHeard(), ElementsAre("Level_Up[0] 2", "level 5", "Level_Reached[0] 5", "acc 5375", "exp 0",
                                         "acc+level 5375 5", "exp+level 0 5"));
    EXPECT_EQ(Wallet::Exp_Acc(), 1000);
}

TEST_F(WalletTest, ExperiencePaidForALevelUpIsCountedOnceAndNotAnnouncedAway) {
    Open();
    bool isPaid = false;
    // Pays experience from inside the announcement; the flag stops it from paying again when its
    // own payment raises the level. It is registered ahead of the recording listeners, so clearing
    // the list drops what the inner call announced but not the outer Level_Up, which is recorded
    // after it.
    GlobalEventManager::RegistListener_TypeFilter(Counted::Level_Up, [&](E_GlobalEventType, const IEventParam&) {
        if (!std::exchange(isPaid, true)) {
            Wallet::AddExp(250);
            heard.clear();
        }
    });
    ListenToLevels();

    // 100 reaches level 2, and the nested 250 makes 350 and level 3. The outer call must go on
    // with the present values, or listeners would hear of a fall back to level 2.
    Wallet::AddExp(100);
    EXPECT_EQ(Wallet::Level(), 3);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Counted::Level_Up), 2);
    EXPECT_THAT(heard, ElementsAre("Level_Up[0] 1", "level 3", "Level_Reached[0] 3", "acc 350", "exp 50",
                                   "acc+level 350 3", "exp+level 50 3"));
}

TEST_F(WalletTest, LoweringTheExperienceLeavesTheLastLevel) {
    Open();
    // 99 is cut to the last level, 5, which counts as 4 levels gained. At 120 the level is 2 with
    // 20 over: Level_Reached follows it down, while Level_Up keeps its 4.
    Wallet::CheatSetLevel(99);
    Wallet::CheatSetExpAcc(120);
    EXPECT_EQ(std::tuple(Wallet::Level(), Wallet::Exp()), std::tuple(2, 20));
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Counted::Level_Reached), 2);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Counted::Level_Up), 4);
}

TEST_F(WalletTest, TheSmithyRisesOnlyWhenBoughtAndEndsAtItsLastLevel) {
    Open();
    Listen(Counted::Build_SpecificBuilding_LevelUp);
    // Level 2 needs 5 and level 3 needs 12, so 4 is one short and 50 is held at 12. Experience
    // alone leaves the level at 1.
    Wallet::SetSmithyExpAcc(4);
    EXPECT_FALSE(Wallet::IsEnableSmithyUpgrade());
    Wallet::SetSmithyExpAcc(50);
    EXPECT_TRUE(Wallet::IsEnableSmithyUpgrade());
    EXPECT_EQ(std::tuple(Wallet::SmithyCurLevel(), Wallet::SmithyExpAcc()), std::tuple(1, 12));

    // The third purchase finds the last level reached and announces nothing.
    for (int purchase = 0; purchase < 3; ++purchase) {
        Wallet::ExecuteSmithyLevelUp();
    }
    EXPECT_THAT(heard, ElementsAre("Build_SpecificBuilding_LevelUp[3] 2", "Build_SpecificBuilding_LevelUp[3] 3"));
    EXPECT_FALSE(Wallet::IsEnableSmithyUpgrade());
}

TEST_F(WalletTest, TheCargoTotalFollowsEveryChange) {
    Open();
    Listen(Counted::Collect_SpecificObject);
    Listen(Wallet::OnAddStackableItem_Cargo, "added");
    Wallet::AddStackableItem_Cargo(Stackable_Gold_T3, 4);
    EXPECT_THAT(heard, ElementsAre("Collect_SpecificObject[0] 4", "added Stackable_Gold 4"));

    // The limit is 15. With the 4 gold, 10 wood make 14; 5 more make 19, and the excess is kept.
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 10);
    EXPECT_FALSE(Wallet::CheckCargoMaxed());
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 5);
    EXPECT_TRUE(Wallet::CheckCargoMaxed());
    EXPECT_FALSE(Wallet::TryPayStackableItem_Cargo(Stackable_Rock, 1));
    EXPECT_TRUE(Wallet::TryPayStackableItem_Cargo(Stackable_Wood, 3));
    // Taking 9 from 4 gold takes just the 4 and drops the key, so the total is 19 - 3 - 4 = 12.
    // The refused rock payment has left a key for rock behind.
    Wallet::RemoveStackableItem_Cargo(Stackable_Gold, 9);

    EXPECT_EQ(Wallet::CurCargo(), 12);
    EXPECT_THAT(Wallet::CargoItemList().Keys(), ElementsAre(Stackable_Wood, Stackable_Rock));
}

TEST_F(WalletTest, AtNoMomentOfUnloadingIsTheLoadLostOrDoubled) {
    Open();
    Wallet::AddStackableItem_Cargo(Stackable_Rock, 1);
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 7);
    // Two unloadings overlap, with 7 wood due after 1.1 seconds and 2 after 0.5. The cargo reads
    // as empty at once, yet a save made during the wait must still hold all 9.
    Wallet::ClearCargoToInventory(1.1f);
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 2);
    Wallet::ClearCargoToInventory(0.5f);
    EXPECT_EQ(Wallet::CurCargo(), 0);
    EXPECT_TRUE(Wallet::CargoItemList().IsEmpty());

    // Saves from inside the announcement, the moment at which a load could be written both as
    // arrived and as still under way.
    Wallet::OnChangeCurrency += [] {
        SaveDataManager::SaveAll();
        EXPECT_EQ(WoodOnDisk(), 9);
    };
    for (int frame = 1; frame <= 80; ++frame) {
        RunFrames();
        ASSERT_EQ(WoodOnDisk(), 9) << frame;
        // By now the shorter wait is over and the longer one is not, so only the second load has
        // landed.
        if (frame == 60) {
            EXPECT_EQ(Wallet::GetStackableItemAmount(Stackable_Wood), 2);
        }
    }
    EXPECT_THAT(DocumentOf("save_currency"), HasSubstr(R"("stack":"{\"10\":9,\"20\":1}", "max":"15", "stack_c":"{}")"));
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Counted::Collect), 10);
}

TEST_F(WalletTest, UnloadingWithoutAWaitIsImmediateAndAResetDropsWhatIsUnderWay) {
    Open();
    Wallet::AddStackableItem_Cargo(Stackable_Wood, 3);
    Wallet::ClearCargoToInventory();
    EXPECT_EQ(Wallet::GetStackableItemAmount(Stackable_Wood), 3);

    Wallet::AddStackableItem_Cargo(Stackable_Wood, 7);
    Wallet::ClearCargoToInventory(1.1f);
    // Two seconds outlast the 1.1 second wait, so wood from before the reset would show if it
    // still landed.
    SaveDataManager::ResetDataAll();
    RunSeconds(2.0);
    EXPECT_EQ(Wallet::GetStackableItemAmount(Stackable_Wood), 0);
    EXPECT_EQ(WoodOnDisk(), 0);
}

TEST_F(WalletTest, ThePortalIsReadyOnlyAfterItsCoolTime) {
    AddTable("RemoteConfig", R"({"id":1,"key":"HomePortalCoolTimeSec","value":"300"})");
    Open();
    EXPECT_TRUE(Wallet::IsPortalCooltimeReady());
    // A second has ten million ticks, so this is exactly 300 seconds ago. The cool time must be
    // exceeded and not just met, and the clock moves on with the frames.
    Wallet::SetLastEnterPortalTimeTick(DateTime::Now().ticks - 3'000'000'000);
    EXPECT_FALSE(Wallet::IsPortalCooltimeReady());
    RunFrames();
    EXPECT_TRUE(Wallet::IsPortalCooltimeReady());
}

TEST_F(WalletTest, TheComboClimbsGoesRoundAndEndsAfterASecond) {
    Open();
    std::vector<int> pitches;
    for (int pickup = 0; pickup < 12; ++pickup) {
        Wallet::AddSFXCombo();
        // 0.9 seconds stay within the one second window. After 9 the pitch goes back to 5 and not
        // to 1. The later 0.2 seconds make 1.1 since the last pickup, which ends the combo.
        RunSeconds(0.9);
        pitches.push_back(Wallet::Combo_Pitch());
    }
    EXPECT_THAT(pitches, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 6, 7));
    RunSeconds(0.2);
    EXPECT_EQ(Wallet::Combo_Pitch(), 0);
}

TEST(CurrencyText, ChangesItsFormAtEveryPowerOfTen) {
    // The form is picked from the amount before rounding, so 9,999 becomes 10.00K and not 10.0K.
    // Forms without decimals cut the rest, so 999,999 is 999K. M is the largest unit, and the
    // negative amount stays plain.
    const auto cases = std::to_array<std::pair<std::int64_t, std::string_view>>({
        {-5'000, "-5000"},
        {999, "999"},
        {1'000, "1.00K"},
        {1'235, "1.24K"},
        {9'999, "10.00K"},
        {12'345, "12.3K"},
        {99'999, "100.0K"},
        {100'000, "100K"},
        {999'999, "999K"},
        {1'000'000, "1.00M"},
        {9'999'999, "10.00M"},
        {10'000'000, "10.0M"},
        {123'956'789, "123M"},
        {5'000'000'000, "5000M"},
    });
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(CurrencyHelper::ToCurrencyStr(amount), text);
    }
}

}  // namespace
}  // namespace Zentoria
