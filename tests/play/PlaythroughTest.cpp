#include "play/PlayTest.h"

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

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialTest, testing::Range(1, 6));

TEST_F(PlaythroughTest, NoLessonIsStrandedByARestart) {
    for (int quest = 2; quest < FirstBossQuest; ++quest) {
        EarlierRun([this, quest] { Do(fmt::format("play quest {}", quest)); });
        ASSERT_FALSE(HasFailure()) << "on the way to quest " << quest;
    }
    Launch();
    EXPECT_EQ(Do("play stage 2")["quest"], FirstBossQuest);
}

TEST_F(PlaythroughTest, RandomTapsLeaveTheTutorialPlayable) {
    Launch();
    for (int quest = 4; quest <= FirstBossQuest; quest += 2) {
        Do("monkey 20");
        Do(fmt::format("play quest {}", quest));
    }
}

}  // namespace
}  // namespace Zentoria
