#include "data/currency/UserCurrencyManager.h"
#include "drive/Walker.h"
#include "drive/Widgets.h"
#include "drive/bot/Hands.h"
#include "engine/ui/Button.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/offer/RVButton.h"
#include "meta/quests/QuestManager.h"
#include "play/PlayTest.h"
#include "play/YardTest.h"

namespace Zentoria {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The yard holds no dagger, no enemy and no one to talk to, so the bot can get nowhere in it.
class BotTest : public YardTest {
protected:
    /// The error of a play that must fail, once the bot has run out of patience.
    std::string FailureOf(std::string_view command) {
        const Json answer = Game().Execute(command);
        EXPECT_EQ(answer["ok"], false) << "The bot claims to have played";
        EXPECT_GT(Game().Seconds(), 1800.0) << "It gave up before its patience ran out";
        return answer.value("error", "");
    }
};

TEST_F(BotTest, AQuestThatCannotMoveIsReportedWithWhereHeStands) {
    Begin();
    EXPECT_THAT(FailureOf("play quest 2"),
                AllOf(HasSubstr("stuck in quest 1 ("), HasSubstr("at ("), HasSubstr("after 0 defeats")));
}

TEST_F(BotTest, PlayWithoutAQuestIsReportedWhenItKillsNothing) {
    Begin();
    QuestManager::SetSkipCamera(true);
    while (const int quest = QuestManager::GetActiveQuestId(E_QuestType::Main)) {
        QuestManager::CheatCompleteUntil(QuestManager::GetActiveQuestInstance(quest)->NextID());
    }
    Wait(4.0);
    ASSERT_EQ(QuestManager::GetActiveQuestId(E_QuestType::Sub), 0);
    EXPECT_THAT(FailureOf("play 2400"), HasSubstr("stuck without a quest (0 kills)"));
}

// Written by a spending bot that stalled in the quest for a weapon at level 45: it holds six weapons of rarity 6, which
// stop at 40, and no gems for the draws that could give a rarer one. Two chests fill the chest house, and the clock
// stands hours before the save, so they stay shut; new chests wait in the field.
class StuckInWeaponQuestTest : public PlayTest {
protected:
    void SetUp() override {
        StartFrom("stuck-in-weapon-quest");
        Launch();
        _walker.emplace(Game());
        _hands.emplace(Game(), *_walker);
    }

    Drive::Hands& Hands() { return *_hands; }

private:
    std::optional<Drive::Walker> _walker;
    std::optional<Drive::Hands> _hands;
};

TEST_F(StuckInWeaponQuestTest, TheSpenderFindsTheGemsForARarerWeaponAndPlaysOn) {
    const double start = Game().Seconds();
    const Json answer = Do("spend quest 98");
    EXPECT_EQ(answer["slowest"]["quest"], 97);
    EXPECT_NEAR(answer["slowest"]["seconds"].get<double>(), answer["seconds"].get<double>() - start, 1.0);
}

TEST_F(StuckInWeaponQuestTest, ShortOfGemsTheSpenderMakesRoomForTheChestsInTheField) {
    Do("spend 100");
    const Json state = State();
    EXPECT_GT(state["buildings"]["ChestHouse"], 2);
    EXPECT_GT(state["chests"].size(), 2);
}

TEST_F(StuckInWeaponQuestTest, AnOfferIsTakenForTheKindItShowsAndPaysOnceItsVideoHasRunOut) {
    const ForIngameRV::RVButton* offer = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (offer = Scenes::FindFirst<ForIngameRV::RVButton>(Node::Search::IncludeInactive)) != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Drive::Widgets::PressPoint(offer->BTN_Button->GetNode()).has_value(); }, 150.0));
    using enum E_StackableItemType;
    int taken = 0;
    for (const E_StackableItemType kind : {Stackable_Gold, Stackable_Gem, Stackable_SoulStone, Stackable_SoulStone2,
                                           Stackable_SoulStone3, Stackable_SoulStone4, Stackable_SoulStone5}) {
        const std::int64_t before = UserCurrencyManager::GetStackableItemAmount(kind);
        if (Hands().TakeOffer(kind)) {
            ++taken;
            EXPECT_GT(UserCurrencyManager::GetStackableItemAmount(kind), before) << fmt::format("{}", kind);
        } else {
            EXPECT_EQ(UserCurrencyManager::GetStackableItemAmount(kind), before) << fmt::format("{}", kind);
        }
    }
    EXPECT_EQ(taken, 1);
}

TEST_F(StuckInWeaponQuestTest, RecyclingKeepsASpareRarerThanAllThatHeHolds) {
    const int rare = WeaponManager::AcquireWeapon(1007, false, false);
    const int plain = WeaponManager::AcquireWeapon(1001, false, false);
    Wait(2.0);  // The main screen takes a moment to come up.
    Hands().RecycleSpares();
    EXPECT_NE(WeaponManager::GetWeaponStatus(rare), nullptr);
    EXPECT_EQ(WeaponManager::GetWeaponStatus(plain), nullptr);
}

}  // namespace
}  // namespace Zentoria
