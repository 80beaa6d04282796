/*
 * Construction points the engine's shared services (data folder, assets, random numbers, clock and
 * log) at the running test. The frame helpers then advance it in equal steps, and destruction
 * takes the world down and checks the errors that the listener has gathered.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Workers.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneGraph.h"

using namespace Engine;

EngineTest::EngineTest() {
    // mkdtemp writes the final name over the X's, so the string must be writable.
    std::string folder = std::filesystem::temp_directory_path() / "zentoria-test-XXXXXX";
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    _dataFolder = folder;
    Files::SetDataFolder(_dataFolder);
    Resources::MountFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");

    Random() = Rng(1);
    DateTime::SetClock([noon = *DateTime::Parse("2026-01-01T12:00:00")] { return noon.AddSeconds(Time::RealNow()); });

    _listener = Log::AddListener([this](const Log::Line& line) {
        if (line.level >= Log::Level::Error) {
            // Lines may be logged from other threads.
            const std::scoped_lock lock(_errorsMutex);
            _errors.emplace_back(line.text);
        }
    });
}

EngineTest::~EngineTest() {
    // Workers stop first, so that none uses a node or logs an error once the nodes and the
    // listener are gone.
    Workers::StopAll();
    SceneGraph::Get().DestroyAll();
    Log::RemoveListener(_listener);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Application::RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.05 seconds are 3.
    RunFrames(Math::RoundToInt(seconds / FrameSeconds));
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_errors, {});
}

void glm::PrintTo(const vec2& value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
