/*
 * Runs particle systems through simulated frames and checks how many particles live, where they
 * are and which part of their texture they show. The expected numbers follow from the settings
 * given to Make, which puts each system on a fresh node. Times are in seconds, and sixty default
 * frames make one second.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;
using Scope = ParticleSystem::Scope;

ParticleSystem& Make(ParticleSettings settings) {
    return Node::Create("Effect").Add<ParticleSystem>(std::move(settings));
}

TEST_F(ParticleSystemTest, ItEndsWithItsLastParticleAndStartsAfreshOnActivation) {
    ParticleSystem& system = Make({.duration = 5, .bursts = {{0, 4}}, .lifetime = 0.5f});
    system.GetNode().AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.delay = 0.5f, .bursts = {{0, 1}}});
    RunSeconds(0.4);
    EXPECT_EQ(system.Particles().size(), 4u);
    RunSeconds(0.2);
    // At 0.6 s its own four have outlived their 0.5 s and no burst is to come, so it ends before
    // its duration of 5. The child, delayed by 0.5 s, still has its particle.
    EXPECT_FALSE(system.IsAlive(Scope::Self));
    EXPECT_TRUE(system.IsAlive());
    RunSeconds(1);
    EXPECT_FALSE(system.IsAlive());

    for (int use = 0; use < 2; ++use) {
        system.GetNode().SetActive(false);
        system.GetNode().SetActive(true);
        RunFrames(2);
        EXPECT_EQ(system.Particles().size(), 4u);
    }
}

TEST_F(ParticleSystemTest, EmissionDoesNotDependOnTheFrameLength) {
    for (const double frame : {1.0 / 120, 1.0 / 30, 0.3}) {
        ParticleSystem& system =
            Make({.duration = 0.25f, .loop = true, .rate = 12, .bursts = {{0, 2}, {0.125f, 1}}, .lifetime = 10});
        // Each frame length adds up to 0.9 s; half a frame of slack absorbs the rounding of the
        // sum.
        for (double time = 0; time < 0.9 - frame / 2; time += frame) {
            Application::RunFrame(frame);
        }
        // The rate gives 12 * 0.9 = 10.8, so 10 whole particles. Cycles begin at 0, 0.25, 0.5 and
        // 0.75, and each bursts 2 + 1.
        EXPECT_EQ(system.Particles().size(), 10u + 4 * 3) << frame;
    }
}

TEST_F(ParticleSystemTest, ItKeepsToItsLimitAndLeavesTheGamesLuckAlone) {
    // A copy of the generator, to show that the random lifetimes and speeds draw nothing from the
    // shared one.
    Rng before = Random();
    ParticleSystem& system =
        Make({.loop = true, .rate = 500, .maxParticles = 20, .lifetime = {0.5f, 1}, .speed = {1, 2}});
    RunSeconds(0.3);
    EXPECT_EQ(system.Particles().size(), 20u);
    EXPECT_EQ(Random().Next(), before.Next());

    system.Stop();
    RunSeconds(1.1);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, SpeedScalesItAndAStepByHandTakesItOutOfTheFrame) {
    ParticleSystem& system = Make({.shape = ParticleSettings::Shape::Cone, .lifetime = 10, .speed = 2});
    system.Emit(1);
    const auto height = [&] { return system.Particles().front().position.y; };
    system.SetSimulationSpeed(0.5f);
    RunFrames(60);
    EXPECT_NEAR(height(), 1, 1e-3);

    system.SetSimulationSpeed(1);
    // Adds 2 * 1 at once, and the frames after it add nothing until Play.
    system.Simulate(1);
    RunFrames(60);
    EXPECT_NEAR(height(), 3, 1e-3);

    system.Play();
    RunFrames(60);
    EXPECT_NEAR(height(), 5, 1e-3);
}

TEST_F(ParticleSystemTest, ATrailIsLaidEvenlyAndNotAcrossAJump) {
    ParticleSystem& system = Make({.loop = true, .ratePerDistance = 1, .space = ParticleSettings::Space::World});
    RunFrames();
    for (const float x : {2.5f, 3.5f, 500.0f}) {
        // The half unit left over at 2.5 counts on, so the next particle lies at 3, not 3.5. The
        // leap to 500 lays none.
        system.GetNode().SetPosition({x, 0, 0});
        RunFrames();
    }
    ASSERT_EQ(system.Particles().size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_THAT(system.Particles()[index].position, IsNear(Vec3(index + 1, 0, 0)));
    }
}

TEST_F(ParticleSystemTest, SheetRowsCountFromTheTop) {
    ParticleSystem& system = Make({.sheet = TextureSheet{.tilesX = 4, .tilesY = 2}});
    // 0.6 of 8 tiles is tile 4, the first of the lower row, where v runs from 0 to 0.5. In a
    // single row, 0.6 of 4 tiles is column 2.
    EXPECT_EQ(system.CurrentTile({.age = 0.6f, .lifetime = 1}), (Rect{{0, 0}, {0.25f, 0.5f}}));
    system.settings.sheet->mode = TextureSheet::Mode::SingleRow;
    EXPECT_EQ(system.CurrentTile({.age = 0.6f, .lifetime = 1}), (Rect{{0.5f, 0.5f}, {0.75f, 1}}));
}

}  // namespace
}  // namespace Engine
