/*
 * Times three uses of the navigation mesh on one baked map: loading it, steering a crowd whose
 * destination moves every frame, and searching a path right after an obstacle is switched. The map
 * is baked on first use and then shared, and each benchmark asks for it before its measured loop,
 * so baking is not part of the times. The two that need a scene load the mesh themselves, so
 * neither relies on the other having run.
 */
#include <random>
#include <vector>

#include "BenchScene.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavObstacle.h"

namespace Bench {
namespace {

using namespace Engine;

/// A map of the game's size, strewn with rocks.
const std::vector<std::byte>& BakedMap() {
    static const std::vector<std::byte> baked = [] {
        constexpr float HalfSide = 84.0f;
        constexpr int RockCount = 600;
        // The generator keeps its default seed, so the rocks lie in the same places in every run
        // and the times can be compared.
        std::mt19937 random;
        std::uniform_real_distribution<float> spread(-HalfSide, HalfSide);
        NavMeshBaker baker;
        baker.AddGroundRect({Vec2(-HalfSide), Vec2(HalfSide)});
        for (int rock = 0; rock < RockCount; ++rock) {
            baker.AddBlocked(Footprint::Circle(Vec3{spread(random), 0.0f, spread(random)}, 0.6f));
        }
        return baker.Bake();
    }();
    return baked;
}

void LoadNavMesh(benchmark::State& state) {
    const std::vector<std::byte>& baked = BakedMap();
    for ([[maybe_unused]] auto iteration : state) {
        NavMesh::Load(baked);
    }
}
BENCHMARK(LoadNavMesh)->Unit(benchmark::kMicrosecond);

/// A crowd that samples the mesh and sets a destination every frame, after a point that runs in a wide circle.
void ChasingAgents(benchmark::State& state) {
    constexpr float CircleRadius = 20.0f;
    constexpr float DegreesPerFrame = 0.2f;
    NavMesh::Load(BakedMap());
    BenchScene scene;
    std::vector<NavAgent*> agents;
    // Forty agents start in rows of eight, one unit apart: agent 13 stands at (5, 0, 1).
    for (int index = 0; index < state.range(0); ++index) {
        NavAgent& agent = scene.Add(Vec3(index % 8, 0, index / 8)).Add<NavAgent>();
        agent.SetSpeed(3.0f);
        agent.SetAcceleration(1000.0f);
        agent.SetAngularSpeed(0.0f);
        agents.push_back(&agent);
    }

    float heading = 0.0f;
    scene.Measure(state, [&] {
        // At 0.2 degrees a frame the point needs 1800 frames for a full circle and moves about
        // 0.07 units in each.
        heading = Math::Repeat(heading + DegreesPerFrame, 360.0f);
        const Vec3 prey = Math::FromHeading(heading) * CircleRadius;
        for (NavAgent* agent : agents) {
            // Where the sample finds nothing, the point itself is the destination, so every agent
            // gets a new one each frame.
            agent->SetDestination(NavMesh::Sample(prey + Math::Up, 2.0f).value_or(prey));
        }
    });
}
BENCHMARK(ChasingAgents)->Arg(40)->Unit(benchmark::kMicrosecond);

void SwitchObstacle(benchmark::State& state) {
    NavMesh::Load(BakedMap());
    BenchScene scene;
    NavObstacle& obstacle = scene.Add().Add<NavObstacle>();
    std::vector<Vec3> corners;
    scene.Measure(state, [&] {
        // Frames alternate between switching on and off, and the search follows at once, so its
        // cost includes whatever the switch leaves for the next query.
        obstacle.SetEnabled(!obstacle.IsEnabled());
        NavMesh::FindPath({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, corners);
    });
}
BENCHMARK(SwitchObstacle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
