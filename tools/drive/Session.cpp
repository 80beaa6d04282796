/*
 * Drives the game from text commands, one fixed-length frame at a time. The constructor installs
 * process-wide hooks (device, clock, random numbers, screenshots, drawing), then registers the
 * content and loads scene 0 if there is one. Execute looks up a command and hands it the session;
 * the command moves time and the finger through the other methods, which all end in RunFrames.
 * Each frame advances the simulated clock before the game runs, and the draw hook gathers into the
 * same RenderFrame that GatherFrame and screenshots use.
 */
#include "drive/Session.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "drive/AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "foundation/debug/ScreenShotUtil.h"
#include "platform/Host.h"
#include "platform/ImageCodec.h"
#include "platform/LinuxDevice.h"
#include "platform/Window.h"
#include "platform/gl/GlRenderer.h"

namespace Zentoria::Drive {

namespace {

constexpr int Finger = 0;

/// Knows its memory, but is the same on every machine and opens no browser.
class HeadlessDevice final : public Device {
public:
    Memory MemoryInUse() const override { return Platform::LinuxDevice().MemoryInUse(); }
};

// Rounding happens on the running total, not on a single frame. RunFrames adds the difference of
// two totals, so the steps telescope: 60 frames from the start add exactly TicksAfter(60) -
// TicksAfter(0), with no error piling up.
std::int64_t TicksAfter(std::int64_t frames) {
    return TimeSpan::FromSeconds(static_cast<double>(frames) * Session::FrameSeconds).ticks;
}

}  // namespace

// Member order matters: the window is built before the renderer and destroyed after it.
struct Session::Studio {
    Platform::Window window{Platform::Window::Kind::OffScreen, "zentoria-drive"};
    Platform::GlRenderer renderer;
};

Session::Session(const Options& options)
    : _seed(options.seed), _wallClock(std::make_shared<std::atomic<std::int64_t>>(options.now.ticks)) {
    Device::Install(std::make_unique<HeadlessDevice>());
    Platform::Host::LoadAssets();
    Platform::Host::UseDataFolder(options.dataFolder);
    Screen::SetDisplaySize(options.size.x, options.size.y);
    // The lambda shares ownership of the ticks instead of capturing the session, because the clock
    // stays installed after the destructor.
    DateTime::SetClock([ticks = _wallClock] { return DateTime{*ticks}; });
    Random() = Rng(options.seed);
    Quillfen::Core::LaunchOptions::Current().developerBuild = options.developerBuild;
    // This one captures the session itself, so the destructor has to clear it.
    Quillfen::Util::ScreenShotUtil::GetDarkroom() = {
        [this](const Camera& camera) { return Graphics().Capture(_frame.GatherOnly(camera), {}); },
        Platform::ImageCodec::SavePng};

    Content::RegisterAll();
    if (Scenes::Count() > 0) {
        Scenes::Load(0);
    }
    // Nobody looks at most frames, but gathering them is part of what a frame costs.
    Application::OnDraw() += {this, &Session::Gather};
}

Session::~Session() {
    Application::OnDraw() -= {this, &Session::Gather};
    Application::Quit();
    Quillfen::Util::ScreenShotUtil::GetDarkroom() = {};
}

Json Session::Execute(std::string_view line) {
    try {
        // A command that turns gathering off does so for its own line only.
        _gathersEveryFrame = true;
        line = Strings::Trim(line);
        // With no blank in the line, the whole line is the name and the arguments are empty. "tap
        // 10 20" splits into "tap" and " 10 20".
        const std::string_view name = line.substr(0, line.find_first_of(" \t"));
        const Command& command = FindCommand(name);
        const Arguments arguments(line.substr(name.size()));
        if (arguments.Count() < command.minArguments || arguments.Count() > command.maxArguments) {
            throw CommandError("usage: {}{}{}", name, command.usage.empty() ? "" : " ", command.usage);
        }
        Json answer{{"ok", true}};
        command.run(*this, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // Stays set for the rest of the session, even when later lines succeed. What the command
        // did before throwing is kept; only its partial answer is dropped.
        _hasFailed = true;
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Session::RunFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        // Checked before each frame, so a quit halfway through a long run throws with the earlier
        // frames already counted.
        if (Application::HasQuit()) {
            throw CommandError("the game has quit");
        }
        *_wallClock += TicksAfter(_frames + 1) - TicksAfter(_frames);
        ++_frames;

        const std::uint64_t allocations = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        Application::RunFrame(FrameSeconds);
        const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - start;
        _stats.Add(length.count(), AllocationCount() - allocations);
    }
}

void Session::RunSeconds(double seconds) {
    // Rounds to the nearest frame, but a positive time runs at least one: 0.5 s gives 30 frames,
    // 0.001 s gives 1, zero or less gives none.
    RunFrames(std::max<std::int64_t>(Math::RoundToInt<std::int64_t>(seconds / FrameSeconds), seconds > 0.0 ? 1 : 0));
}

bool Session::RunUntil(const std::function<bool()>& isDone, double maxSeconds) {
    // The condition is tested before the time limit, so one that already holds costs no frame and
    // one met by the last frame still counts. A limit of 0 tests once and runs nothing.
    for (const double end = Seconds() + maxSeconds; !isDone(); RunFrames()) {
        if (Seconds() >= end) {
            return false;
        }
    }
    return true;
}

// Leaves the frame count alone, so Seconds() and the limits of RunUntil don't jump with the clock.
// A refused move changes nothing.
void Session::MoveWallClock(double seconds) {
    const DateTime moved = DateTime{*_wallClock}.AddSeconds(seconds);
    if (moved.ticks < 0 || moved > *DateTime::FromParts({.year = 9999})) {
        throw CommandError("the clock cannot leave the years 1 to 9998");
    }
    *_wallClock = moved.ticks;
}

void Session::Press(Vec2 position) {
    if (_finger) {
        throw CommandError("the finger is already down");
    }
    _finger = position;
    Input::PointerDown(Finger, position);
    RunFrames();
}

void Session::Move(Vec2 position) {
    if (!_finger) {
        throw CommandError("the finger is not down");
    }
    _finger = position;
    Input::PointerMove(Finger, position);
    RunFrames();
}

void Session::Release() {
    if (!_finger) {
        throw CommandError("the finger is not down");
    }
    // The finger lifts where it last was, and is already cleared when the frame runs.
    Input::PointerUp(Finger, *std::exchange(_finger, std::nullopt));
    RunFrames();
}

// Takes two frames, one with the finger down and one with it up.
void Session::Tap(Vec2 position) {
    Press(position);
    Release();
}

const RenderFrame& Session::GatherFrame() {
    // What the last frame gathered may have been destroyed at its end.
    _frame.Gather();
    return _frame;
}

void Session::Gather() {
    if (_gathersEveryFrame) {
        _frame.Gather();
    }
}

// Screenshots come through here too, so the first one may start the driver.
Platform::GlRenderer& Session::Graphics() {
    if (!_studio) {
        _studio = std::make_unique<Studio>();
    }
    return _studio->renderer;
}

}  // namespace Zentoria::Drive
