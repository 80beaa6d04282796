#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "drive/Command.h"
#include "drive/FrameStats.h"
#include "engine/core/DateTime.h"
#include "engine/render/RenderFrame.h"

namespace Platform {
class GlRenderer;
}

namespace Zentoria::Drive {

/// One run of the real game without a window, at a fixed 1/60 s a frame and on a simulated wall clock. The same
/// options and commands give the same answers and saves. The managers are static, so a process can hold only one.
/// Positions are pixels of the screen from its lower left.
///
///     Session session({.dataFolder = folder});
///     session.Execute("ready");
///     const Json state = session.Execute("state");
class Session {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        DateTime now = *DateTime::Parse("2026-01-01T12:00:00");
        bool developerBuild = false;
        glm::ivec2 size{720, 1280};
    };

    /// Registers the content and asks for the first scene. Throws when the assets, a font or the folder are unusable.
    explicit Session(const Options& options);
    /// Quits the game cleanly.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs one line and gives `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    Json Execute(std::string_view line);
    bool HasFailed() const { return _hasFailed; }
    /// The game's luck was seeded with it.
    std::uint64_t Seed() const { return _seed; }

    // For commands. Running a frame after the game has quit throws `CommandError`.

    void RunFrames(std::int64_t count = 1);
    void RunSeconds(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone, double maxSeconds);
    /// Run so far, paused frames included.
    double Seconds() const { return static_cast<double>(_frames) * FrameSeconds; }
    std::int64_t Frames() const { return _frames; }
    void MoveWallClock(double seconds);

    // The one finger. Each of these runs a frame, in which the game sees it.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    bool IsPressing() const { return _finger.has_value(); }

    /// Frames are a third quicker without gathering what they would draw, but their `FrameStats` then leave that out.
    void SetGathersEveryFrame(bool gathers) { _gathersEveryFrame = gathers; }
    /// What would be drawn now.
    const RenderFrame& GatherFrame();
    /// The frames since the last call.
    FrameStats TakeStats() { return std::exchange(_stats, {}); }
    /// The graphics driver is started at the first call.
    Platform::GlRenderer& Graphics();

private:
    struct Studio;

    void Gather();

    std::uint64_t _seed;
    /// The wall clock's ticks. Other threads read it, perhaps after the session has ended.
    std::shared_ptr<std::atomic<std::int64_t>> _wallClock;
    std::int64_t _frames = 0;
    std::optional<Vec2> _finger;
    bool _hasFailed = false;
    bool _gathersEveryFrame = true;
    FrameStats _stats;
    RenderFrame _frame;
    std::unique_ptr<Studio> _studio;
};

}  // namespace Zentoria::Drive
