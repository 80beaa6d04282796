#include "content/world/Layout.h"
#include "economy/interaction/EdibleItemBase.h"
#include "play/PlayTest.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria {
namespace {

constexpr int DaggerId = 1001;
// Metres from the dagger's place at which he still touches it.
constexpr float Reach = 1.0f;

class TutoDaggerTest : public PlayTest {
protected:
    /// Launches the game and gives him time to take whatever lies at his feet.
    void ExpectOneDaggerAfterRelaunch() {
        Launch();
        Wait(3.0);
        const Json state = State();
        const auto count = [&](const char* event) {
            return state["events"].value(event, Json::object()).value("0", 0);
        };
        EXPECT_EQ(count("Weapon_Get"), 1);
        EXPECT_EQ(count("Guide_AcquireTutoDagger"), 1);
        ASSERT_EQ(state["weapons"].size(), 1) << state["weapons"];
        EXPECT_EQ(state["weapons"][0]["id"], DaggerId);
        EXPECT_EQ(state["weapons"][0]["slot"], 0) << "He does not hold it";
        const Node* dagger = Scenes::FindNode("TutoDagger");
        EXPECT_TRUE(dagger == nullptr || !dagger->IsActiveInHierarchy()) << "The dagger still lies in the field";
    }
};

class TakenDaggerTest : public TutoDaggerTest, public testing::WithParamInterface<int> {};

// A newcomer quits a moment after taking the dagger, still standing where it lay.
TEST_P(TakenDaggerTest, IsNotTakenAgainWhileTheRelaunchLoads) {
    options.seed = GetParam();
    EarlierRun([this] {
        Do("play 2");
        ASSERT_EQ(State()["weapons"].size(), 1);
        ASSERT_LT(Math::Distance(Player::Instance()->Position(), Content::Layout::Dagger), Reach);
    });
    ExpectOneDaggerAfterRelaunch();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakenDaggerTest, testing::Values(3, 101));

// As when the run ends after his place was saved and before the take was.
TEST_F(TutoDaggerTest, ADaggerNotYetTakenIsTakenByAHunterWhoStartsOnIt) {
    EarlierRun([this] {
        EdibleItemBase::SetTargetCollecter(nullptr);
        Player::Instance()->ForceMove(Content::Layout::Dagger);
        Wait(0.5);
        WorldManager::Instance().ReserveSave();
        ASSERT_EQ(State()["weapons"].size(), 0);
    });
    ExpectOneDaggerAfterRelaunch();
    EXPECT_LT(Math::Distance(Player::Instance()->Position(), Content::Layout::Dagger), Reach);
}

}  // namespace
}  // namespace Zentoria
