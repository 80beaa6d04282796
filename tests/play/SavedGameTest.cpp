#include "play/PlayTest.h"

namespace Zentoria {
namespace {

constexpr int FirstBossQuest = 22;

// Written by a build that counted trainings only loosely: Health stands at level 5 with none of its trainings counted,
// so the Health quest would ask for a sixth level, which costs a stone that no open land gives.
class TrainingsUncountedTest : public PlayTest {
protected:
    void SetUp() override {
        StartFrom("trainings-uncounted");
        options.now = *DateTime::Parse("2026-04-21T12:00:00");
        Launch();
    }
};

TEST_F(TrainingsUncountedTest, TheGamePlaysOnToTheFirstBoss) {
    EXPECT_EQ(Do(fmt::format("play quest {}", FirstBossQuest))["quest"], FirstBossQuest);
}

}  // namespace
}  // namespace Zentoria
