/*
 * Steers the hunter with simulated touches, timed pushes and text commands, then checks his
 * position, his state and his skin. Nodes that a test needs in the yard go into furnish before
 * Begin, which starts the game. Time passes in fixed waits where a distance or a standstill is
 * measured, and in RunUntil where a state has to be reached. What must outlast a run is carried
 * over in notes.
 */
#include <array>

#include "content/economy/Harvestables.h"
#include "content/economy/Places.h"
#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/StackableItemBase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "play/YardTest.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/player/PlayerJoypad.h"

namespace Zentoria {
namespace {

using HunterControlTest = YardTest;

TEST_F(HunterControlTest, HeFollowsTheDragAtOnceAndAtOneSpeed) {
    Begin();
    const PanelJoypad& joypad = *Scenes::FindFirst<PlayerJoypad>();
    const float speed = Hunter().MoveSpeed() * 0.1f;  // Units a second for each point of the stat.
    constexpr Vec2 thumb{360.0f, 500.0f};

    struct Case {
        Vec2 drag;
        Vec3 way;
        float stride;
    };
    // The strides fit 0.5 + 0.5 * length / 120, with the length capped at 120: 36 gives 0.65, 60
    // gives 0.75 and 200 gives 1. The drag of 10 is too short to move him, so its way is zero and
    // the expected spot is the one he starts from.
    const auto cases = std::to_array<Case>({
        {{0, 10}, {}, 1.0f},
        {{60, 0}, Math::Right, 0.75f},
        {{0, -36}, -Math::Forward, 0.65f},
        {{-200, 0}, -Math::Right, 1.0f},
    });
    for (const auto& [drag, way, stride] : cases) {
        SCOPED_TRACE(fmt::format("drag {} {}", drag.x, drag.y));
        const Vec3 from = Hunter().Position();
        Game().Press(thumb);
        Game().Move(thumb + drag);
        Wait(1.0);
        // He is held on course for exactly one second, so the distance covered equals the speed.
        // It is the same for a drag of 36 as for one of 200; the length shows in the stride alone.
        EXPECT_LT(DistanceTo(from + way * speed), 0.1f);
        EXPECT_NEAR(Hunter().Animator()->GetFloat("MoveSpeed"), stride, 0.01f);
        EXPECT_LT(Math::Angle(Hunter().LookVector(), way), 2.0f);
        // The pad follows the thumb up to 120 from its centre, so the drag of 200 leaves it at
        // -120.
        EXPECT_LT(Math::Distance(joypad._pad->AnchoredPosition(), Math::ClampLength(drag, 120.0f)), 0.5f);
        EXPECT_EQ(joypad.Alpha(), 1.0f);

        Game().Release();
        // Taken right after the release, so that any coasting in the next 0.3 seconds shows.
        const Vec3 stop = Hunter().Position();
        Wait(0.3);
        EXPECT_LT(DistanceTo(stop), 0.001f);
        EXPECT_FALSE(Hunter().IsMoving());
        EXPECT_EQ(joypad.Alpha(), 0.0f);
    }
}

TEST_F(HunterControlTest, UpIsWhereTheCameraLooks) {
    Begin();
    CameraManager::SetAzimuth(90.0f);
    Wait(1.0);
    const Vec3 ahead = Math::Flat(CameraManager::MainCamera()->GetNode().Forward());
    // If the view did not run along x by now, the drag below would prove nothing about the camera.
    // Either sign will do, since the walk is compared with the measured view.
    ASSERT_GT(std::abs(Math::Normalize(ahead).x), 0.99f);

    Game().Press({360.0f, 500.0f});
    Game().Move({360.0f, 620.0f});
    Wait(0.5);
    EXPECT_LT(Math::Angle(Math::Flat(Hunter().Position() - StartPoint), ahead), 1.0f);
}

TEST_F(HunterControlTest, SwitchingTheJoystickOffEndsTheDrag) {
    Begin();
    Game().Press({360.0f, 500.0f});
    Game().Move({460.0f, 500.0f});
    ASSERT_TRUE(Hunter().InJoyStickControl());
    // No release is sent, so the finger is still down and the switch alone has to end the drag.
    Scenes::FindFirst<PlayerJoypad>()->SetInteractable(false);
    Wait(0.1);
    EXPECT_FALSE(Hunter().InJoyStickControl());
    EXPECT_FALSE(Hunter().IsMoving());
}

TEST_F(HunterControlTest, HeSlidesAlongAWallButWalkFindsTheWayRound) {
    furnish = [](Node& yard) {
        yard.AddChild("Beyond", {2.0f, 0.0f, WallZ + 4.0f});
        yard.AddChild("Outside", {50.0f, 0.0f, 0.0f});
    };
    Begin();
    Hunter().ForceMove({-4.0f, 0.0f, WallZ - 1.0f});
    // A diagonal push into the wall: z must stay about half a unit short of it while x still grows
    // from -4 to beyond 0.
    Push({1.0f, 0.0f, 1.0f}, 2.0);
    EXPECT_NEAR(Hunter().Position().z, WallZ - 0.5f, 0.3f);
    EXPECT_GT(Hunter().Position().x, 0.0f);

    Do("walk Beyond");
    EXPECT_LT(DistanceTo({2.0f, 0.0f, WallZ + 4.0f}), 0.5f);
    // Sent through Execute because the refusal itself is the expected reply.
    EXPECT_EQ(Game().Execute("walk Outside")["ok"], false);
}

TEST_F(HunterControlTest, HeWakesUpOnlyOnceAndResumesWhereHeStood) {
    EarlierRun([this] {
        ASSERT_EQ(Hunter().CurrentStateKey(), E_UnitState::StandUp);
        // While he is standing up, a push must not move him.
        Push(Math::Right, 0.1);
        EXPECT_LT(DistanceTo(StartPoint), 0.01f);

        WaitUntilIdle();
        Do("walk Portal");
        Game().Press({360.0f, 500.0f});
        Game().Move({460.0f, 500.0f});
        // The drag is still held here. Two seconds after the resume, a stick that stayed down
        // would have carried him well out of the 1.5 allowed around the portal.
        Do("pause");
        Do("resume");
        Wait(2.0);
        EXPECT_LT(DistanceTo(PortalPoint), 1.5f) << "The pause left the joystick held";
        notes = State()["position"];
    });
    // A run that ends at once must not lose the place either.
    EarlierRun([] {});
    Launch();
    // Idle straight after the launch, not standing up as in the first run.
    EXPECT_TRUE(Hunter().IsIdleState());
    EXPECT_LT(DistanceTo({notes[0], notes[1], notes[2]}), 0.01f);
}

TEST_F(HunterControlTest, HeFellsTheTreeThatHeStandsAt) {
    furnish = [](Node& yard) {
        Content::AddHarvestable(yard, Content::Crop::Tree, 1, {5.0f, 0.0f, 1.0f}).GetNode().SetName("Oak");
    };
    Begin();
    Arm();
    Do("walk Oak");
    // Nothing is sent after the walk: arriving at the tree has to start the chopping. The weapon
    // armed above lets the next lines see it hidden during the work and shown again afterwards.
    ASSERT_TRUE(RunUntil([] { return Hunter().CurrentStateKey() == E_UnitState::AxeChopping; }, 2.0));
    EXPECT_FALSE(Hunter().Skin().WeaponVisible());
    ASSERT_TRUE(RunUntil([] { return !Hunter().InInteraction() && Hunter().IsIdleState(); }));
    EXPECT_TRUE(Hunter().Skin().WeaponVisible());
    // The yield may still lie on the ground or be in his cargo already, so either counts.
    EXPECT_TRUE(Scenes::FindFirst<StackableItemBase>() != nullptr || UserCurrencyManager::CurCargo() > 0);
}

TEST_F(HunterControlTest, HeWorksAtTheLastPlaceThatIsStillThere) {
    Begin();
    const auto worksAt = [this](E_UnitState work) {
        return RunUntil([work] { return Hunter().CurrentStateKey() == work; }, 5.0);
    };
    Node& bench = Node::Create("Bench");
    Node& stall = Node::Create("Stall");
    Hunter().EnterInteractionPlace(E_InteractionType::HandCrafting, &bench, true);
    // Both places are now entered, and the later one wins. Leaving the stall must bring him back
    // to the bench, which he never left.
    Hunter().EnterInteractionPlace(E_InteractionType::Negotiating, &stall, true);
    EXPECT_TRUE(worksAt(E_UnitState::Negotiating));
    Hunter().ExitInteractionPlace(E_InteractionType::Negotiating, &stall);
    EXPECT_TRUE(worksAt(E_UnitState::HandCrafting));

    // The bench goes without an ExitInteractionPlace, so he has to notice by himself that it is
    // gone.
    bench.Destroy();
    EXPECT_TRUE(RunUntil([] { return !Hunter().InInteraction() && Hunter().IsIdleState(); }, 5.0));
}

TEST_F(HunterControlTest, AJumpCarriesHimOverTheWallAndGivesTheControlBack) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr Vec3 landing{0.0f, 0.0f, WallZ + 3.0f};
    furnish = [](Node& yard) { Content::AddJump(yard, {0.0f, 0.0f, WallZ - 1.5f}, landing); };
    Begin();
    Hunter().ForceMove({0.0f, 0.0f, WallZ - 4.0f});
    Push(Math::Forward, 0.6);
    // Waits for the jump to begin before waiting for its end; the second condition alone would
    // already hold before the take-off.
    ASSERT_TRUE(RunUntil([] { return Hunter().UsingShortCut(); }, 1.0));
    ASSERT_TRUE(RunUntil([] { return !Hunter().UsingShortCut(); }));
    Wait(0.5);
    EXPECT_LT(DistanceTo(landing), 0.1f);
    Push(Math::Forward, 0.5);
    EXPECT_GT(DistanceTo(landing), 1.0f);
}

}  // namespace
}  // namespace Zentoria
