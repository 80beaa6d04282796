/*
 * Plays through the gates between the stages: a boss is slain, the camera flies to the gate that
 * opens, and the hunter tries to walk through it. Time may stand still during an opening, so the
 * tests wait for its end before they steer him. The last test uses the same fixture to compare his
 * mark on the world map with the boss icons.
 */
#include "battle/BattleManager.h"
#include "content/world/Layout.h"
#include "data/statics/EnemyData.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "play/PlayTest.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"
#include "world/minimap/MinimapView.h"
#include "world/world/StageBlocker.h"
#include "world/world/World.h"
#include "world/world/WorldManager.h"

namespace Zentoria {
namespace {

namespace Plan = Content::Layout;

class StageGateTest : public PlayTest {
protected:
    static Player& Hunter() { return *Player::Instance(); }

    // The stage must have a gate, since the search result is dereferenced as it is: once for the
    // iterator, once for the Ref.
    static StageBlocker& Gate(int stage) {
        return **std::ranges::find(WorldManager::Instance().GetWorld()->StageBlockers(), stage,
                                   [](const Ref<StageBlocker>& gate) { return gate->TargetStage(); });
    }

    static void SlayBossOf(int stage) {
        Enemy& boss = *BattleManager::CreateEnemy(Plan::RegionOf(stage).FirstSite(Plan::SiteKind::Boss).enemy);
        // Beside the start instead of at its site, so that no gate has to be passed to reach it.
        boss.ForceMove(Plan::Start + Vec3(2, 0, 0));
        boss.Damaged(boss.MaxHp() * 2, &Hunter(), false, true);
    }

    /// Some bosses leave a power stone, whose popup holds the camera until it is read.
    void ReadStonePopup() {
        Wait(1);
        if (Shows("Power Stones")) {
            Wait(6);
            EXPECT_FALSE(WorldManager::Instance().IsStageUnlockFinish());
            Tap("BTN_Confirm");
        }
    }

    /// Until he has stood up and the camera has shown the first quest.
    void Settle() { Wait(8); }

    /// Puts the hunter before the gate and steers him at it with the joystick. True when he gets through.
    bool WalksThrough(int stage, float sideways = 0.0f) {
        const Node& gate = Gate(stage).GetNode();
        // The forward direction of the gate in world space, whichever way it is turned.
        const Vec3 way = gate.TransformPoint({0, 0, 1}) - gate.Position();
        Hunter().ForceMove(gate.TransformPoint({sideways, 0, -3}));
        Wait(0.2);
        Do("press 360 500");
        // World x and z become screen x and y, which holds while the camera looks along z. A gate
        // facing (0, 0, 1) gives "move 360 650".
        Do(fmt::format("move {} {}", Math::RoundToInt(360 + way.x * 150), Math::RoundToInt(500 + way.z * 150)));
        Wait(1.8);
        Do("release");
        // Measures along the way alone, so a sideways start does not matter. He begins at -3 and
        // must end beyond 1, a walk of more than four units.
        return glm::dot(Hunter().Position() - gate.Position(), way) > 1.0f;
    }
};

TEST_F(StageGateTest, EachGateHoldsUntilTheBossBeforeItFalls) {
    Launch();
    Settle();
    for (int stage = 2; stage <= Plan::StageCount; ++stage) {
        SCOPED_TRACE(stage);
        // The middle and both sides, so that a gap beside the barrier would be found.
        for (const float sideways : {-2.5f, 0.0f, 2.5f}) {
            EXPECT_FALSE(WalksThrough(stage, sideways));
        }
        SlayBossOf(stage - 1);
        ASSERT_TRUE(RunUntil([&] { return Gate(stage).IsOpened(); }, 5));
        // The gate counts as opened before the sequence around it is finished.
        EXPECT_FALSE(WorldManager::Instance().IsStageUnlockFinish());
        ReadStonePopup();
        ASSERT_TRUE(RunUntil([] { return WorldManager::Instance().IsStageUnlockFinish(); }));
        EXPECT_EQ(TimeManager::TimeScale(), 0.0f);
        // The game is still frozen when the unlocking finishes, and he could not walk before the
        // time scale rises.
        ASSERT_TRUE(RunUntil([] { return TimeManager::TimeScale() > 0.0f; }, 4.0));
        EXPECT_TRUE(WalksThrough(stage));
    }
}

TEST_F(StageGateTest, AnOpeningCutShortByQuittingLeavesTheGatesOpen) {
    EarlierRun([this] {
        SlayBossOf(2);
        // The run ends here, in the middle of the opening. Gate 2 is open as well, although the
        // boss of stage 1 was never slain.
        ASSERT_TRUE(RunUntil([] { return Gate(3).IsOpened(); }, 5));
        EXPECT_TRUE(Gate(2).IsOpened());
    });
    Launch();
    // Checked right after the launch: the interrupted opening must not be played again.
    EXPECT_TRUE(WorldManager::Instance().IsStageUnlockFinish());
    Settle();
    EXPECT_TRUE(WalksThrough(2));
    EXPECT_TRUE(WalksThrough(3));
    EXPECT_FALSE(Gate(3)._noticeText->GetNode().IsActiveSelf());
    EXPECT_FALSE(WalksThrough(4));
}

TEST_F(StageGateTest, ACameraPresetDuringTheFlightDoesNotKeepTheGateShut) {
    Launch();
    Settle();
    SlayBossOf(1);
    ReadStonePopup();
    // Wait until the camera is on its way to the gate, or the two calls below would not interrupt
    // anything.
    ASSERT_TRUE(RunUntil([] { return CameraManager::TrackingTarget() == &Gate(2).GetNode(); }));
    CameraManager::ZoomInBuilding(&Hunter().GetNode());
    CameraManager::SetCamera_InitState();
    Wait(6);
    EXPECT_EQ(CameraManager::TrackingTarget(), &Hunter().GetNode());
    EXPECT_TRUE(WalksThrough(2));
}

TEST_F(StageGateTest, TheNoticeStaysPutUntilThreeSecondsAfterTheLastBump) {
    Launch();
    Settle();
    const Node& notice = Gate(4)._noticeText->GetNode();
    WalksThrough(4, -2.0f);
    const Vec3 first = notice.Position();
    // Bumps the gate four units further along. The notice must not jump there while it is still
    // showing.
    WalksThrough(4, 2.0f);
    Wait(1);
    // The first bump is more than three seconds old by now, as the second walk took two and the
    // wait one. Only the second bump can have kept the notice up.
    EXPECT_TRUE(notice.IsActiveSelf());
    EXPECT_EQ(notice.Position(), first);
    Wait(1);
    EXPECT_FALSE(notice.IsActiveSelf());
}

using WorldMapTest = StageGateTest;

TEST_F(WorldMapTest, AHunterAtABossIsMarkedOnItsIcon) {
    Launch();
    Settle();
    // The map has to be unlocked before its button is tapped.
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenWorldMap);
    Wait(1);
    Tap("BTN_Minimap");
    const MinimapView& map = *ViewManager::GetView<MinimapView>();
    for (const Plan::Region& region : Plan::Regions()) {
        const Plan::Site& boss = region.FirstSite(Plan::SiteKind::Boss);
        Hunter().ForceMove(region.OnGround(boss.at));
        // Gives the map time to move the player's mark after the jump.
        Wait(0.1);
        const Node& icon = *map.GetNode().FindDescendant("Boss_" + boss.enemy);
        EXPECT_LT(Math::Distance(icon.Position(), map._popup->RTF_PlayerPoint->GetNode().Position()), 6.0f);
        EXPECT_TRUE(Shows(fmt::format("Lv{}", EnemyData::Get(boss.enemy)->Level)));
    }
    Tap("BTN_Close");
    EXPECT_FALSE(Shows("World Map"));
}

}  // namespace
}  // namespace Zentoria
