/*
 * Checks how a spawn group refills itself from the time that has passed, whether the game ran, was
 * paused or was closed. The fixture plans one group of eight, the tests thin it out with Die, and
 * StayAway shifts the clock and then pauses and resumes so that the group settles what it is owed.
 * Each full cool time is worth three enemies, up to the planned count.
 */
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "world/EnemyTest.h"

namespace Zentoria {
namespace {

using Group = EnemySpawnGroupData;
using testing::HasSubstr;

class SpawnGroupTest : public EnemyTest {
protected:
    SpawnGroupTest() {
        PlanGroup(
            {.key = Group::CH1_Spawn_Slime_Elite, .enemy = EnemyData::CH1_Slime_2, .position = Clearing, .count = 8});
    }

    void SlayAll() const {
        // Relies on Die lowering Living() at once, as no frame runs inside the loop.
        while (Living() > 0) {
            First().Die();
        }
    }

    /// Leaves the app for that many cool times.
    void StayAway(double periods) {
        Do(fmt::format("clock {}", periods * group->RespawnCoolTime()));
        Do("pause");
        Do("resume");
    }
};

TEST_F(SpawnGroupTest, EachCoolTimeThatHasPassedGrantsThree) {
    BeginInPeace();
    EXPECT_EQ(Living(), 8);
    // These 1000 seconds pass while the group is full and must earn nothing: after the slaughter
    // nobody returns, and the countdown starts afresh.
    Do("clock 1000");
    SlayAll();
    Wait(0.5);
    EXPECT_EQ(Living(), 0);
    EXPECT_THAT(group->_TMP_respawnCoolTime->GetText(), testing::EndsWith("\n02 : 29"));

    // One full period grants three, and the other 0.9 is kept. The kill below leaves two, and the
    // missing 0.1 brings three more, hence five.
    StayAway(1.9);
    EXPECT_EQ(Living(), 3);
    First().Die();  // The countdown of a group that is not full runs on.
    EXPECT_TRUE(RunUntil([&] { return Living() == 5; }, 0.1 * group->RespawnCoolTime() + 1));

    // A clock set back neither grants nor takes away.
    StayAway(-3);
    EXPECT_EQ(Living(), 5);
    // A thousand periods would grant 3000, but the group stops at eight.
    StayAway(1000);
    Wait(0.1);
    EXPECT_EQ(Living(), 8);
    EXPECT_EQ(group->EnemyCount(), 8);
    EXPECT_FALSE(group->_TMP_respawnCoolTime->GetNode().IsActiveSelf());
}

TEST_F(SpawnGroupTest, ARestartKeepsTheSurvivorsAndCountsTheTimeAway) {
    EarlierRun([this] {
        WaitUntilIdle();
        while (Living() > 1) {
            First().Die();
        }
        notes["coolTime"] = group->RespawnCoolTime();
    });
    // One and a half periods away are worth one grant: the survivor and three more make four.
    options.now = options.now.AddSeconds(notes["coolTime"].get<double>() * 1.5);
    BeginInPeace();
    EXPECT_EQ(Living(), 4);
}

TEST_F(SpawnGroupTest, AMainQuestForItsEnemyBorrowsOneFromTheNextPeriod) {
    BeginInPeace();
    SlayAll();
    QuestData row;
    row.Quest_Type_Enum = E_QuestType::Main;
    row.Condition_Type_Enum = E_GlobalEventType::Kill_SpecificEnemy;
    row.Condition_Value = 1;
    // The first quest is for another enemy and must create nothing, so the single one alive comes
    // from the second.
    for (const int enemyId : {group->EnemyData()->id + 1, group->EnemyData()->id}) {
        row.Condition_Param = enemyId;
        group->CheckQuestType_And_CreateAtLeastOneEnemy(std::make_shared<QuestInstance>(row, 0));
    }
    EXPECT_EQ(Living(), 1);
    // The borrowed enemy costs one period. Of 1.5 only 0.5 is left, which grants nothing; of 2.5
    // there is 1.5 left, which grants three, so one becomes four.
    StayAway(1.5);
    EXPECT_EQ(Living(), 1);
    StayAway(1);
    EXPECT_EQ(Living(), 4);
}

TEST_F(SpawnGroupTest, AnEnemyWithoutAPoolEndsTheRefillInsteadOfHanging) {
    BeginInPeace();
    SlayAll();
    group->_enemyOrigin = Template::Make("Unpooled", [](Node&) {});
    // A tick of 0 makes a great many periods due. The refill must give up after a single error and
    // leave the tick as it was.
    group->SetLastRespawnedTimeTick(0);
    group->TryCreateEnemy();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Unpooled")));
    EXPECT_EQ(group->LastRespawnedTimeTick(), 0);
}

TEST_F(SpawnGroupTest, AGroupWithoutARowStaysEmptyThroughAPause) {
    PlanGroup({.key = "Nowhere", .enemy = EnemyData::CH1_Slime_2, .position = Clearing});
    BeginInPeace();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Nowhere")));
    StayAway(1);
    EXPECT_EQ(Living(), 0);
}

}  // namespace
}  // namespace Zentoria
