#include "meta/quests/QuestManager.h"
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

}  // namespace
}  // namespace Zentoria
