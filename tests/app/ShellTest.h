#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "app/BuildSetting.h"
#include "engine/core/DateTime.h"
#include "foundation/Quillfen.h"
#include "loopback/LoopbackServer.h"
#include "support/EngineTest.h"

/// The shipped app shell and services in front of an empty game scene. Change the settings first, then `Boot`.
class ShellTest : public EngineTest {
public:
    ShellTest();
    ~ShellTest() override;

protected:
    static Quillfen::BuildSetting& Build() { return Quillfen::BuildSetting::singleton(); }

    /// Runs until the loading screen is gone, and gives the seconds that took.
    static double Boot();
    /// Runs frames while other threads work. False when the condition never held.
    static bool RunUntil(const std::function<bool()>& condition);
    /// Through the real hit test.
    static void Tap(std::string_view nodeName);
    void MoveClock(double seconds) { *_ticks += Engine::TimeSpan::FromSeconds(seconds).ticks; }

    /// What the stand-ins were asked since the last call, as `service call {"parameter":value}`; only the lines that
    /// contain the text.
    static std::vector<std::string> TakeCalls(std::string_view containing = {});

    void WriteFile(std::string_view name, std::string_view text) const;
    std::string ReadFile(std::string_view name) const;

private:
    void FollowFrame() { MoveClock(FrameSeconds); }

    /// The wall clock, which other threads read too.
    std::shared_ptr<std::atomic<std::int64_t>> _ticks;
};
