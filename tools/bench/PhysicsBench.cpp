/*
 * Measures what trigger contacts cost among many spheres, once with all of them moving and once
 * with all at rest. Both cases build the same kind of scene through one function and differ only
 * in the speed they pass. Each sphere carries a component that adds to one shared total, which is
 * reported beside the time.
 */
#include <random>
#include <vector>

#include "BenchScene.h"
#include "content/scenes/GameLayers.h"
#include "engine/physics/Collider.h"

namespace Bench {
namespace {

using namespace Engine;

// The square grows with the number of spheres, so their density stays the same: 300 give a half
// side of about 17.3, and 3000 about 54.8.
constexpr float AreaPerSphere = 4.0f;
constexpr float WalkingSpeed = 3.0f;

class ContactCounter : public Component {
public:
    explicit ContactCounter(double& count) : _count(count) {}

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++_count; }
    void OnTriggerExit(Collider& /*other*/) override { ++_count; }

    double& _count;
};

/// Spheres on two layers that meet, which cross a square and bounce off its sides.
void MeasureTriggers(benchmark::State& state, float speed) {
    struct Mover {
        Node* node;
        Vec3 step;
    };
    namespace GameLayers = Zentoria::Content::GameLayers;
    GameLayers::Register();
    const std::array layers{GameLayers::AllyBullet, GameLayers::Enemy};
    const float halfSide = std::sqrt(static_cast<float>(state.range(0)) * AreaPerSphere) * 0.5f;
    std::mt19937 random;
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);

    // Declared before the scene, so that it outlives the components that hold a reference to it.
    double contacts = 0.0;
    BenchScene scene;
    std::vector<Mover> movers;
    for (int index = 0; index < state.range(0); ++index) {
        Node& node = scene.Add(Vec3{spread(random), 0.0f, spread(random)} * halfSide);
        node.SetLayer(layers[index % 2]);
        node.Add<SphereCollider>(0.5f).SetTrigger(true);
        node.Add<ContactCounter>(contacts);
        // At speed 0 the list stays empty, and the measured function then moves nothing.
        if (speed > 0.0f) {
            movers.push_back({&node, Math::FromHeading(spread(random) * 180.0f) * speed * BenchScene::FrameSeconds});
        }
    }

    scene.Measure(state, [&] {
        for (auto& [node, step] : movers) {
            const Vec3 position = node->LocalPosition() + step;
            // A sphere past a side keeps that position and turns its step around, which brings it
            // back in the next frame.
            step.x = std::abs(position.x) > halfSide ? -step.x : step.x;
            step.z = std::abs(position.z) > halfSide ? -step.z : step.z;
            node->SetLocalPosition(position);
        }
    });
    // The total is divided by the iterations, so it reads as enters and exits per iteration.
    state.counters["contacts"] = {contacts, benchmark::Counter::kAvgIterations};
}

void MovingTriggers(benchmark::State& state) {
    MeasureTriggers(state, WalkingSpeed);
}
BENCHMARK(MovingTriggers)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void RestingTriggers(benchmark::State& state) {
    MeasureTriggers(state, 0.0f);
}
BENCHMARK(RestingTriggers)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
