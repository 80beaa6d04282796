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

TEST_F(TrainingsUncountedTest, ItsLevelsGiveTheCountsTheyProve) {
    struct Count {
        std::string_view type;
        std::string_view param;
        std::int64_t count;
    };
    // Power 10, Cargo 7, Health 5, and move speed, attack speed and regeneration 1; weapons at 10 and 7; level 11.
    // The weapons got and drawn are not proven by a level, and stay as they were.
    const std::vector<Count> counts{
        {"Upgrade", "0", 23},         {"Upgrade", "1", 9},
        {"Upgrade", "2", 6},          {"Upgrade", "3", 1},
        {"Upgrade", "4", 5},          {"Upgrade", "8", 1},
        {"Upgrade", "10", 1},         {"Upgrade_Reached", "1", 54},
        {"Upgrade_Reached", "2", 27}, {"Upgrade_Reached", "4", 15},
        {"Level_Reached", "0", 11},   {"Level_Up", "0", 10},
        {"Weapon_LevelUp", "0", 15},  {"Weapon_Level_Reached", "0", 10},
        {"Weapon_Get", "0", 5},       {"Smithy_Gacha", "0", 3},
    };
    const Json events = State()["events"];
    for (const Count& expected : counts) {
        EXPECT_EQ(events[expected.type].value(expected.param, 0), expected.count)
            << expected.type << " " << expected.param;
    }
}

// Written by a build that repaired the trainings before the quests had loaded: it stopped in the Health quest at 0 of 1
// with Health at level 5, and saved there.
class StuckInHealthQuestTest : public PlayTest {
protected:
    void SetUp() override {
        StartFrom("stuck-in-health-quest");
        options.now = *DateTime::Parse("2026-06-02T12:00:00");
        Launch();
    }
};

TEST_F(StuckInHealthQuestTest, TheGamePlaysOnToTheFirstBoss) {
    EXPECT_EQ(Do(fmt::format("play quest {}", FirstBossQuest))["quest"], FirstBossQuest);
}

// Its count stood at 3, so the quest for a weapon at level 10 would have asked for a second one.
TEST_F(StuckInHealthQuestTest, ItsWeaponAtLevelTenProvesThatLevelReached) {
    EXPECT_EQ(State()["events"]["Weapon_Level_Reached"].value("0", 0), 10);
}

}  // namespace
}  // namespace Zentoria
