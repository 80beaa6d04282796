/*
 * Raises counted events and checks what listeners are told and when the counts reach the save
 * document. Counts are kept by event type and parameter, and are accepted only after `Init`.
 */
#include "runtime/GlobalEventManager.h"

#include "data/SaveTest.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using enum E_GlobalEventType;
using GlobalEvents = SaveTest;

TEST_F(GlobalEvents, AreRefusedBeforeInit) {
    GlobalEventManager::AddEventCount(Kill);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Kill), 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(GlobalEvents, KeepTheirValuesThroughNestedRaisesAndKillsAndPickupsAreSavedLoosely) {
    Reopen();
    GlobalEventManager::Init();
    std::vector<std::string> heard;
    GlobalEventManager::RegistListener_TypeFilter(Collect, [&](E_GlobalEventType, const IEventParam& param) {
        // The nested raise comes before `param` is read, so the test fails if the inner event
        // overwrites the outer one's values.
        GlobalEventManager::AddEventCount(Kill_SpecificEnemy, 1, 77);
        heard.push_back(fmt::format("{}[{}] +{} ={}", param.GlobalEventTypeEnum(), param.EventParam(),
                                    param.LastIncreasedCount(), param.AccumulatedCount()));
    });

    GlobalEventManager::AddEventCount(Collect, 5, 10);
    GlobalEventManager::AddEventCount(Collect, 3, 10);
    // Setting replaces the 8 with 4 and reports the new value as the increase too.
    GlobalEventManager::SetEventCount(Collect, 4, 10);
    EXPECT_THAT(heard, ElementsAre("Collect[10] +5 =5", "Collect[10] +3 =8", "Collect[10] +4 =4"));
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Collect, 20), 0);

    // Loose saving writes on the 600th frame. The 3 under 77 comes from one nested raise for each
    // of the three Collect calls.
    RunFrames(599);
    EXPECT_EQ(DocumentOf("save_event"), "");
    RunFrames();
    EXPECT_EQ(DocumentOf("save_event"), R"({"evs":"{\"4\":{\"10\":4},\"8\":{\"77\":3}}"})");
}

TEST_F(GlobalEvents, AStepThatMayNotComeAgainIsSavedOnTheNextFrame) {
    Reopen();
    GlobalEventManager::Init();
    RunFrames();
    GlobalEventManager::AddEventCount(Kill);
    // The upgrade brings the save forward, and the kill that was waiting is written along with it.
    GlobalEventManager::AddEventCount(Upgrade, 1, 1);
    RunFrames();
    EXPECT_EQ(DocumentOf("save_event"), R"({"evs":"{\"3\":{\"0\":1},\"5\":{\"1\":1}}"})");
}

}  // namespace
}  // namespace Zentoria
