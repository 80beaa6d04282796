/*
 * Connects the engine to the machine before the game starts: assets and font, the folder for the
 * saves, clocks and the random seed. `DefaultDataFolder` only works out a path; it takes
 * `UseDataFolder` to put one into effect. Whatever is missing is thrown as a `PlatformError` with
 * a text for the player.
 */
#include "platform/Host.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/FreeTypeFont.h"
#include "platform/PlatformError.h"

namespace Platform::Host {

using namespace Engine;

namespace {

// Seconds east of UTC, summer time included: one hour ahead is 3600 seconds.
TimeSpan UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

// Asks for the offset on each call, so the time it gives follows a change to summer time during a
// run.
DateTime LocalNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0.0) + TimeSpan{sinceEpoch.count()} + UtcOffset();
}

/// Empty unless the variable holds an absolute path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

}  // namespace

void LoadAssets() {
    std::error_code ignored;
    // Found from the running program itself, so the game can be started from any working folder.
    const auto home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const auto& folder : {home / "assets", home / "baked"}) {
        if (!Resources::MountFolder(folder)) {
            throw PlatformError(fmt::format("The game's assets are missing: cannot read {}", folder.string()));
        }
    }
    Font::Install(std::make_unique<FreeTypeFont>());
}

std::filesystem::path DefaultDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "zentoria";
    }
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/zentoria";
    }
    throw PlatformError("There is no home folder to keep the saves in: name one with --data-dir");
}

void UseDataFolder(const std::filesystem::path& folder) {
    if (const Files::Result result = Files::SetDataFolder(folder); !result) {
        throw PlatformError(fmt::format("Cannot keep the saves in {}: {}", folder.string(), result.error));
    }
}

void UseRealTimeAndLuck() {
    DateTime::SetClock(LocalNow, UtcOffset());
    // Counts seconds from this call on a clock that does not jump when the wall clock is set.
    Time::SetRealClock([start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    std::random_device entropy;
    // Each draw gives 32 bits, and two fill the 64-bit seed. The first is widened before the
    // shift, which would otherwise push out all its bits.
    Random() = Rng(std::uint64_t{entropy()} << 32 | entropy());
}

}  // namespace Platform::Host
