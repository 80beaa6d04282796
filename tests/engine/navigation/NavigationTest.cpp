/*
 * Bakes a navigation mesh, loads it and lets agents walk on it frame by frame. The fixture's
 * constructor loads a common field, which two tests replace with a mesh of their own. Agents keep
 * 0.5 from every edge, so the expected resting places lie that far inside the drawn shapes: 9.5
 * for a border at 10, and -1 for a wall face at -0.5. At speed 6 a frame covers 0.1, the step
 * behind most of the numbers below.
 */
#include <random>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using NavMesh::PathStatus;

/// A field from -10 to 10 with a wall along x = 0 that has a gap at z = 5..9. East of it lies an island from x = 14;
/// north of it a ramp at x = -8..-4 climbs from z = 10 to a terrace of height 2 from z = 16.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        NavMeshBaker baker;
        baker.AddGroundRect({{-10, -10}, {10, 10}});
        baker.AddGroundRect({{14, -10}, {20, 10}});
        baker.AddGroundRect({{-10, 16}, {10, 22}}, 2.0f);
        baker.AddGround(
            std::vector<Vec3>{{-8, 0, 10}, {-4, 0, 10}, {-4, 2, 16}, {-8, 0, 10}, {-8, 2, 16}, {-4, 2, 16}});
        // Centered at z = -3 and 16 long, it reaches from -11 to 5. Together with the next box,
        // from 9 to 11, it overshoots the field's borders, so nobody slips round the ends.
        baker.AddBlocked(Footprint::Box({0, 0, -3}, {1, 2, 16}));
        baker.AddBlocked(Footprint::Box({0, 0, 10}, {1, 2, 2}));
        _baked = baker.Bake();
        NavMesh::Load(_baked);
    }

    static NavAgent& Walker(Vec3 position) {
        Node& node = Node::Create("Walker");
        // The position is set before the agent is added, so it starts on the mesh there.
        node.SetPosition(position);
        NavAgent& agent = node.Add<NavAgent>();
        agent.SetSpeed(6.0f);
        // Enough to reach full speed within a single frame.
        agent.SetAcceleration(1000.0f);
        return agent;
    }

    static Vec3 At(const NavAgent& agent) { return agent.GetNode().Position(); }

    // Kept so that a test can load a damaged copy.
    std::vector<std::byte> _baked;
    std::vector<Vec3> _corners;
};

TEST_F(NavigationTest, AnAgentStartsAtFullSpeedAndStopsExactlyAtItsGoal) {
    NavAgent& agent = Walker({-8, 0, 0});
    // 3.05 is no multiple of the 0.1 step, so the last step has to be cut short for the agent to
    // land exactly on the goal.
    ASSERT_TRUE(agent.SetDestination({-8, 0, 3.05f}));
    EXPECT_NEAR(agent.RemainingDistance(), 3.05f, 1e-4f);
    RunFrames();
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(0, 0, 6)));
    RunFrames(30);
    EXPECT_EQ(At(agent), Vec3(-8, 0, 3.05f));
    EXPECT_EQ(agent.Velocity(), Math::Zero);
    EXPECT_FALSE(agent.HasPath());

    agent.SetStoppingDistance(2.0f);
    agent.SetDestination({-8, 0, -5});
    RunSeconds(2);
    // Arriving 2 short of z = -5 ends the walk, and the destination then reads -3.
    EXPECT_THAT(agent.Destination(), IsNear(Vec3(-8, 0, -3), 0.01f));
}

TEST_F(NavigationTest, SpeedZeroAndStoppingKeepThePathButEnablingDropsIt) {
    NavAgent& agent = Walker({-8, 0, 0});
    agent.SetDestination({-8, 0, 6});
    agent.SetSpeed(0.0f);
    RunFrames(5);
    agent.SetSpeed(6.0f);
    agent.SetStopped(true);
    RunFrames(5);
    EXPECT_EQ(At(agent), Vec3(-8, 0, 0));
    agent.SetStopped(false);
    RunFrames(10);
    EXPECT_THAT(At(agent), IsNear(Vec3(-8, 0, 1)));

    agent.SetEnabled(false);
    // Without a path the next 10 frames move nothing, where a kept one would carry the agent on to
    // z = 2.
    agent.SetEnabled(true);
    RunFrames(10);
    EXPECT_THAT(At(agent), IsNear(Vec3(-8, 0, 1)));
}

TEST_F(NavigationTest, AGateCutsAPathUnderWayAndOpensItAgain) {
    Node& gate = Node::Create("Gate");
    // Turned by 90 degrees, the long side of 5 runs along z from 4.5 to 9.5 and covers the gap
    // from 5 to 9.
    gate.SetLocalPose({0, 0, 7}, Math::Euler(0, 90, 0), Math::One);
    gate.Add<NavObstacle>().SetBox({5, 2, 0.2f});
    gate.SetActive(false);
    NavAgent& agent = Walker({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    RunFrames(10);

    gate.SetActive(true);
    EXPECT_EQ(NavMesh::FindPath(At(agent), {5, 0, 0}, _corners), PathStatus::Partial);
    // Nobody sends the agent again: it notices the closed gate and goes to the reachable point
    // nearest its goal, right across the wall.
    RunSeconds(4);
    EXPECT_THAT(At(agent), IsNear(Vec3(-1, 0, 0), 0.3f));

    gate.SetActive(false);
    EXPECT_EQ(NavMesh::FindPath(At(agent), {5, 0, 0}, _corners), PathStatus::Complete);
    agent.SetDestination({5, 0, 0});
    RunSeconds(4);
    EXPECT_THAT(At(agent), IsNear(Vec3(5, 0, 0)));
}

TEST_F(NavigationTest, AnUnreachableGoalLeadsToTheNearestReachablePoint) {
    NavAgent& agent = Walker({-5, 0, 0});
    // One goal lies on the island, the other far off the mesh. Both end at the field's east
    // border, at the goal's z.
    for (const Vec3& goal : {Vec3(17, 0, -4), Vec3(900, 0, -4)}) {
        agent.SetDestination(goal);
        RunSeconds(5);
        EXPECT_THAT(At(agent), IsNear(Vec3(9.5f, 0, -4), 0.3f));
        EXPECT_EQ(agent.Velocity(), Math::Zero);
    }
}

TEST_F(NavigationTest, AnAgentFollowsTheGroundUpARamp) {
    NavAgent& agent = Walker({-6, 0, 5});
    agent.SetDestination({5, 2, 19});
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // The ramp climbs 2 over a length of 6, so the height is (z - 10) / 3, held between 0 on
        // the field and 2 on the terrace.
        ASSERT_NEAR(At(agent).y, Math::Clamp((At(agent).z - 10.0f) / 3.0f, 0.0f, 2.0f), 0.03f);
    }
    EXPECT_THAT(At(agent), IsNear(Vec3(5, 2, 19)));
}

TEST_F(NavigationTest, AJoystickHeldAgainstASlantedWallSlidesAlongItWithoutStalling) {
    Node& wall = Node::Create("Wall");
    wall.SetLocalPose({-6, 0, 0}, Math::Euler(0, 20, 0), Math::One);
    wall.Add<NavObstacle>().SetBox({3, 2, 30});
    NavAgent& agent = Walker({-5, 0, -6});
    for (int frame = 0; frame < 70; ++frame) {
        const Vec3 before = At(agent);
        // The goal is set anew in every frame, one unit ahead. The sample starts one unit up and
        // searches within 2, so it still finds ground when the point ahead lies in the wall.
        agent.SetDestination(NavMesh::Sample(before + Math::FromHeading(-25) + Math::Up, 2.0f).value());
        RunFrames();
        // Heading and wall differ by 45 degrees. Merely dropping the part of the step that points
        // into the wall would leave 0.1 * cos 45 * cos 20, about 0.066 along z, so the slide has
        // to keep more speed than that.
        ASSERT_GT(At(agent).z - before.z, 0.07f) << "in frame " << frame;
    }
    // In the wall's own space: half its width of 3 plus the agent's distance of 0.5 is about 2.
    EXPECT_NEAR(wall.InverseTransformPoint(At(agent)).x, 1.9f, 0.3f);
}

TEST_F(NavigationTest, ASteeredAgentStopsAtAFenceInsteadOfWalkingRoundIt) {
    Node& fence = Node::Create("Fence");
    fence.Add<NavObstacle>().SetBox({4, 1, 0.2f}, {5, 0, 0});
    NavAgent& agent = Walker({5.5f, 0, -2});
    // Close to the fence, the point one unit ahead lies at or beyond it, and an ordinary path
    // would lead round its end at x = 3 or 7.
    agent.SetSteered(true);
    for (int frame = 0; frame < 90; ++frame) {
        agent.SetDestination(NavMesh::Sample(At(agent) + Math::Forward, 2.0f).value());
        RunFrames();
    }
    EXPECT_THAT(At(agent), IsNear(Vec3(5.5f, 0, -0.5f), 0.3f));
}

TEST_F(NavigationTest, AJumpKeepsItsHeightForTheFrameAndAWrittenPositionMovesTheAgent) {
    NavAgent& agent = Walker({-5, 0, 0});
    agent.SetEnabled(false);
    agent.GetNode().SetPosition({-6, 1.5f, 0});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({-6, 0, 0}));
    // The agent is bound to the ground below at once, but its node comes down only with the next
    // frame.
    EXPECT_EQ(At(agent), Vec3(-6, 1.5f, 0));
    RunFrames();
    EXPECT_EQ(At(agent), Vec3(-6, 0, 0));

    agent.GetNode().SetPosition({13, 0, 0});
    RunFrames();
    // From x = 13 the island's walkable border at 14.5 is nearer than the field's at 9.5.
    EXPECT_THAT(At(agent), IsNear(Vec3(14.5f, 0, 0), 0.3f));

    agent.GetNode().SetPosition({10'000, 0, 0});
    RunFrames();
    // With no mesh within reach the agent takes no goal, and its node is left where it was put.
    EXPECT_FALSE(agent.SetDestination({}));
    EXPECT_EQ(At(agent), Vec3(10'000, 0, 0));
}

TEST_F(NavigationTest, ACrowdGetsRoundAWallAndComesToRestWithoutShovingItsBetter) {
    NavAgent& hunter = Walker({5, 0, 0});
    hunter.SetAvoidancePriority(0);
    std::vector<NavAgent*> crowd;
    for (int count = 0; count < 12; ++count) {
        // All twelve start on the same spot, so they must separate as well as find the way through
        // the gap.
        crowd.push_back(&Walker({-5, 0, 0}));
        crowd.back()->SetDestination(At(hunter));
    }
    RunSeconds(15);

    // An exact comparison: an agent of priority 0 is not pushed at all, however many press towards
    // it.
    EXPECT_EQ(At(hunter), Vec3(5, 0, 0));
    for (const NavAgent* agent : crowd) {
        const Vec3 before = At(*agent);
        RunFrames();
        // At rest means not even a slight jitter, and a path given up although others occupy the
        // goal.
        EXPECT_EQ(At(*agent), before);
        EXPECT_FALSE(agent->HasPath());
        EXPECT_NEAR(Math::Distance(before, At(hunter)), 2.5f, 1.55f);
    }
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent& north = Walker({-5, 0, -5});
    NavAgent& south = Walker({-5, 0, 5});
    north.SetDestination(At(south));
    // No frame has run yet, so this is still the other's starting point, and both walk the same
    // line in opposite directions.
    south.SetDestination(At(north));
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        ASSERT_GT(Math::Distance(At(north), At(south)), 0.4f);
    }
    EXPECT_THAT(At(north), IsNear(Vec3(-5, 0, 5)));
}

TEST_F(NavigationTest, WalkersInAForestAlwaysArriveAndNeverCrossATree) {
    // The default seed gives the same forest and the same trips in every run.
    std::mt19937 random;
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    const auto anywhere = [&] { return Vec3{spread(random), 0, spread(random)}; };
    NavMeshBaker baker;
    baker.AddGroundRect({{-20, -20}, {20, 20}});
    std::vector<Vec3> trees(120);
    for (Vec3& tree : trees) {
        tree = anywhere();
        baker.AddBlocked(Footprint::Circle(tree, 0.6f));
    }
    NavMesh::Load(baker.Bake());

    std::vector<NavAgent*> agents(30);
    // A walker may be created inside a tree. The first frame moves it onto the mesh, before the
    // first check.
    std::ranges::generate(agents, [&] { return &Walker(anywhere()); });
    for (int trip = 0; trip < 5; ++trip) {
        for (NavAgent* agent : agents) {
            agent->SetDestination(anywhere());
        }
        for (int frame = 0; frame < 720; ++frame) {
            RunFrames();
            for (const NavAgent* agent : agents) {
                const Vec3 at = At(*agent);
                ASSERT_TRUE(std::ranges::none_of(trees, [&](Vec3 tree) { return Math::Distance(at, tree) < 0.6f; }));
            }
        }
        // Goals may also lie inside trees. Within the 12 s of a trip the agent must still settle
        // at a point it can reach.
        EXPECT_TRUE(std::ranges::none_of(agents, &NavAgent::HasPath));
    }
}

TEST_F(NavigationTest, SamplingKeepsToItsRadiusAndEdgesAreFoundFromBothSides) {
    EXPECT_THAT(NavMesh::Sample({5, 1, 0}, 2.0f).value(), IsNear(Vec3(5, 0, 0)));
    EXPECT_FALSE(NavMesh::Sample({5, 3, 0}, 2.0f));
    // The ground ends 2 away at z = -10, but the walkable border at -9.5 is 2.5 away and thus out
    // of reach.
    EXPECT_FALSE(NavMesh::Sample({5, 0, -12}, 2.0f));
    EXPECT_THAT(NavMesh::ClosestEdge({5, 0, -20}).value(), IsNear(Vec3(5, 0, -9.5f), 0.3f));
    EXPECT_THAT(NavMesh::ClosestEdge({5, 0, -8}).value(), IsNear(Vec3(5, 0, -9.5f), 0.3f));
}

TEST_F(NavigationTest, BakedCollidersMakeCliffsAndWallsButLeaveGatesToRunTime) {
    const int ground = Layers::Define("Ground");
    const int walls = Layers::Define("Obstacle");
    Node& level = Node::Create("Level");
    // An inactive level is baked all the same, while its obstacle does not cut the mesh at run
    // time.
    level.SetActive(false);
    const auto box = [&](int layer, Vec3 center, Vec3 size) -> Node& {
        Node& node = level.AddChild("Box", center);
        node.SetLayer(layer);
        node.Add<BoxCollider>(size);
        return node;
    };
    box(ground, {0, -0.5f, 0}, {30, 1, 30});
    box(ground, {8, 1.5f, 0}, {6, 3, 6});
    // Turned by 45 degrees, the wall runs from the northwest to the southeast. It covers (-6, -2)
    // but not (-6, 2), which fails if the turn is ignored or reversed.
    box(walls, {-8, 2, 0}, {8, 4, 1}).SetEulerAngles({0, 45, 0});
    // A collider with an obstacle is left out of the bake, so the ground beneath it stays walkable
    // whenever the obstacle is off.
    box(walls, {0, 1, 8}, {4, 2, 4}).Add<NavObstacle>();
    NavMeshBaker baker;
    baker.AddColliders(level, Layers::Mask(ground), Layers::Mask(walls));
    NavMesh::Load(baker.Bake());

    // Ground buried inside the block does not count, so the nearest point is on its top at height
    // 3. No ramp leads up there, hence the partial path.
    EXPECT_THAT(NavMesh::Sample({8, 0, 0}, 5.0f).value(), IsNear(Vec3(8, 3, 0)));
    EXPECT_EQ(NavMesh::FindPath({}, {8, 3, 0}, _corners), PathStatus::Partial);
    EXPECT_FALSE(NavMesh::Sample({-6, 0, -2}, 0.1f));
    EXPECT_TRUE(NavMesh::Sample({-6, 0, 2}, 0.1f));
    EXPECT_TRUE(NavMesh::Sample({0, 0, 8}, 0.1f));
}

TEST_F(NavigationTest, TruncatedBytesAreRefusedAndTheMeshIsKept) {
    // A single missing byte is enough to refuse the data, and the mesh loaded before goes on
    // answering.
    EXPECT_FALSE(NavMesh::Load(std::span(_baked).first(_baked.size() - 1)));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(NavMesh::Sample({5, 0, 0}, 1.0f));
}

}  // namespace
}  // namespace Engine
