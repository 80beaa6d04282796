/*
 * Compares the cost of updating components through a whole engine frame with that of a plain loop
 * over virtual calls. Both run the same number of active objects with the same trivial work, so
 * the difference is what the engine adds.
 */
#include <memory>
#include <vector>

#include "BenchScene.h"

namespace Bench {

// Two types in turn, and outside the unnamed namespace, so that the compiler cannot see through the calls.
template <int Step>
class CountingComponent : public Engine::Component {
    void Update() override { _count += Step; }

    // Unsigned, because it may wrap in a long run, and signed overflow would be undefined.
    unsigned _count = 0;
};

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

template <int Step>
class CountingObject : public Updatable {
    void Update() override { _count += Step; }

    unsigned _count = 0;
};

namespace {

constexpr int ObjectCount = 10'000;

/// As many again are inactive, which must cost nothing.
void UpdateDispatch(benchmark::State& state) {
    BenchScene scene;
    for (const bool isActive : {true, false}) {
        Engine::Node& group = scene.Add();
        // Each pass adds two, so a group holds ObjectCount children with the types alternating.
        for (int count = 0; count < ObjectCount; count += 2) {
            group.AddChild("One").Add<CountingComponent<1>>();
            group.AddChild("Two").Add<CountingComponent<2>>();
        }
        group.SetActive(isActive);
    }
    scene.Measure(state, [] {});
}
BENCHMARK(UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int count = 0; count < ObjectCount; count += 2) {
        objects.push_back(std::make_unique<CountingObject<1>>());
        objects.push_back(std::make_unique<CountingObject<2>>());
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& object : objects) {
            object->Update();
        }
        // Makes the compiler treat the counters as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
