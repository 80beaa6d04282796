#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

/// Runs the real engine without a screen, with a data folder of its own and a wall clock that follows the frames.
/// A test fails when it leaves an error line that it has not taken.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    std::filesystem::path _dataFolder;
    Engine::Log::ListenerId _listener;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
};

/// `EXPECT_THAT(node.Position(), IsNear(Vec3(1, 0, 2)))`
MATCHER_P2(IsWithin, expected, tolerance, "") {
    *result_listener << "which is " << Engine::Math::Distance(arg, expected) << " away";
    return Engine::Math::Distance(arg, expected) <= tolerance;
}
template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
    return IsWithin(expected, tolerance);
}

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm
