#pragma once

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Application.h"

/// The nodes of one benchmark. One iteration is one whole frame of the engine.
class BenchScene {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    BenchScene() = default;
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;
    ~BenchScene() {
        _root.Destroy();
        RunFrame();
    }

    Engine::Node& Add(Engine::Vec3 position = {}) { return _root.AddChild("Object", position); }

    /// Measures frames, each after a call of `change`, once they are warm.
    template <class Change>
    void Measure(benchmark::State& state, Change change) {
        constexpr int WarmUpFrames = 120;
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            change();
            RunFrame();
        }
        for ([[maybe_unused]] auto iteration : state) {
            change();
            RunFrame();
        }
    }

private:
    static void RunFrame() { Engine::Application::RunFrame(FrameSeconds); }

    Engine::Node& _root = Engine::Node::Create("Benchmark");
};
