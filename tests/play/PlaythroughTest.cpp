/*
 * Plays long stretches of the game through driver commands and a bot, and checks that the quests
 * can be carried through, also after restarts and random taps. Most tests advance with a `play`
 * command and then compare its answer, the state or what the widgets show. Tests about restarts
 * first play in separate processes, whose saves the launched game then continues.
 */
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/QuestData.h"
#include "drive/Widgets.h"
#include "drive/bot/Bot.h"
#include "engine/ui/Text.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/QuestPanelView.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "play/PlayTest.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {
namespace {

constexpr int FirstBossQuest = 22;

class PlaythroughTest : public PlayTest {};

class TutorialTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialTest, LeadsFromAnEmptyFolderToTheFirstBoss) {
    options.seed = GetParam();
    Launch();
    EXPECT_EQ(Do(fmt::format("play quest {}", FirstBossQuest))["quest"], FirstBossQuest);
}

// `Range` leaves out its end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialTest, testing::Range(1, 6));

TEST_F(PlaythroughTest, NoLessonIsStrandedByARestart) {
    // `notes` is what survives from run to run: the steps at which runs have ended, and the quest
    // reached.
    notes = {{"steps", Json::array()}, {"quest", 1}};
    while (notes["quest"] < FirstBossQuest) {
        EarlierRun([this] {
            const auto step = [] { return Enum::ToInt(OnBoardingManager::CurrentStep()); };
            // Each run stops at the first step where no run has ended yet. With steps 3 and 5
            // noted, it plays on through both and quits at the next other one, from which the
            // following run must recover.
            Drive::Bot(Game()).PlayUntil([&] { return std::ranges::count(notes["steps"], Json(step())) == 0; });
            notes["steps"].push_back(step());
            notes["quest"] = State()["quest"];
        });
        // An assertion inside `EarlierRun` returns only from there, with `notes` unchanged.
        // Without this check a failing run would repeat forever.
        ASSERT_FALSE(HasFailure()) << notes;
    }
    Launch();
    EXPECT_EQ(Do("play stage 2")["quest"], FirstBossQuest);
}

TEST_F(PlaythroughTest, RandomTapsLeaveTheTutorialPlayable) {
    Launch();
    // Nothing is compared here: `Do` throws if the quest cannot be played to after the taps.
    for (int quest = 4; quest <= FirstBossQuest; quest += 2) {
        Do("monkey 20");
        Do(fmt::format("play quest {}", quest));
    }
}

TEST_F(PlaythroughTest, TheOfferAppearsAndPaysWhatItShowed) {
    Launch();
    Do("play quest 25");
    const Node& offer = *Scenes::FindNode("BTN_Offer");
    const auto isUp = [&] { return Drive::Widgets::PressPoint(offer).has_value(); };
    // One that is up already may be about to run out.
    ASSERT_TRUE(RunUntil(std::not_fn(isUp), 300.0));
    ASSERT_TRUE(RunUntil(isUp, 300.0));
    Wait(2.0);
    // Adds up all kinds, so the test need not know which one the offer pays.
    const auto wealth = [] {
        std::int64_t sum = UserCurrencyManager::Gold() + UserCurrencyManager::Gem();
        for (const auto& [kind, amount] : UserCurrencyManager::GetAllStackableItemAmount()) {
            sum += amount;
        }
        return sum;
    };
    const std::vector<Text*> labels = offer.GetAllInChildren<Text>();
    const std::int64_t before = wealth();

    Tap("BTN_Offer");
    Wait(4.0);
    Tap("BTN_CloseAd");
    Wait(1.0);

    // A label has to hold the whole gain in plain digits: a gain of 250 matches "250" but not
    // "+250".
    const std::string paid = std::to_string(wealth() - before);
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const Text* label) { return label->GetText() == paid; })) << paid;
}

// The Home button and the alert are up when the game starts with a full bag, far from home.
TEST_F(PlaythroughTest, ABagThatARelaunchFindsFullIsTakenHome) {
    using enum E_StackableItemType;
    // Static because the lambda captures only `this`, while `fmt::format` binds a reference to the
    // value.
    static constexpr int mountainQuest = 57;
    EarlierRun([this] {
        Do(fmt::format("play quest {}", mountainQuest));
        // The other kinds are emptied first, so that gold alone fills the bag to exactly its
        // limit.
        for (const auto& [kind, amount] : UserCurrencyManager::CargoItemList()) {
            UserCurrencyManager::SetStackableItem_Cargo(kind, 0);
        }
        UserCurrencyManager::SetStackableItem_Cargo(Stackable_Gold, UserCurrencyManager::MaxCargo());
        UserCurrencyManager::ReCalculateCurCargoAmount();
        Wait(1.0);
        ASSERT_TRUE(UserCurrencyManager::CheckCargoMaxed());
    });
    Launch();
    EXPECT_EQ(Do(fmt::format("play quest {}", mountainQuest + 1))["quest"], mountainQuest + 1);
}

// A lesson that asks for one deed reads 0/1 when it comes, and one about the weapon slots counts those already open.
TEST_F(PlaythroughTest, EachLessonsCounterShowsWhatIsLeftToDo) {
    Launch();
    const ForQuest::QuestPanelView& panel = *ViewManager::GetView<ForQuest::QuestPanelViewList>()->_questPanelView;
    std::vector<std::string> misleading;
    for (int quest = 2; quest <= FirstBossQuest; ++quest) {
        Do(fmt::format("play quest {}", quest));
        // Playing to one quest may carry the game past it or finish it, and then there is no open
        // counter to judge.
        if (panel.QuestID() != quest || panel.IsCompleted()) {
            continue;
        }
        const QuestData& row = *QuestData::Get(quest);
        const std::string shown{panel._progressView->GetText()};
        // A description with a placeholder is accepted as shown, unless it is about weapon slots.
        // There, two open slots of three wanted must read "2/3".
        std::string expected = row.Desc.find("{0}") == std::string::npos ? "0/1" : shown;
        if (row.Condition_Type_Enum == E_GlobalEventType::UnlockWeaponSlot) {
            expected = fmt::format("{}/{}", WeaponManager::UnlockedSlotCount(), row.Condition_Value);
        }
        if (shown != expected) {
            misleading.push_back(fmt::format("{} \"{}\" shows {}", quest, row.Desc, shown));
        }
    }
    EXPECT_THAT(misleading, testing::IsEmpty());
}

TEST_F(PlaythroughTest, TheQuestsLeadToTheLastBoss) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "Three hours of play take too long under a sanitizer.";
#endif
    Launch();
    Do("play end");
    EXPECT_EQ(State()["stage"], 6);
}

}  // namespace
}  // namespace Zentoria
