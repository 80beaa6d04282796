#pragma once

#include <filesystem>
#include <functional>

namespace Quillfen::Core {

/// What the host (the window, the driver, a test) decides about a run. It sets them before the first frame:
///
///     LaunchOptions::Current().developerBuild = true;
struct LaunchOptions {
    /// Becomes `BuildSetting::IS_DEV`.
    bool developerBuild = false;
    /// For a host whose frames keep pace with the wall clock: play time is then counted on a thread, and new ids are
    /// unpredictable. Otherwise both follow the simulated clock, so that a run can be repeated exactly.
    bool realTime = false;
    /// Writes what is on the screen as a PNG file, for error reports. A host without a screen leaves it empty.
    std::function<void(const std::filesystem::path& file)> saveScreenshot;

    static LaunchOptions& Current() {
        static LaunchOptions options;
        return options;
    }
};

}  // namespace Quillfen::Core
