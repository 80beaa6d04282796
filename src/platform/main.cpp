/*
 * Starts the game from the command line. Run parses the options and passes the data folder to
 * Play, which installs the platform's services behind the engine's interfaces, loads the first
 * scene and stays in the window loop until it ends. Exceptions that get out of this end in main as
 * a message and a failure code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "foundation/debug/ScreenShotUtil.h"
#include "platform/CurlTransport.h"
#include "platform/Host.h"
#include "platform/ImageCodec.h"
#include "platform/LinuxDevice.h"
#include "platform/OpenAlOutput.h"
#include "platform/WindowLoop.h"

using namespace Engine;
using namespace Platform;

namespace {

// Given to the parser as a function, so the content is registered only if the version is asked
// for. Registration comes before the application's info is read, as it does in Play.
std::string Version() {
    Zentoria::Content::RegisterAll();
    return fmt::format("{} {}", Application::Info().productName, Application::Info().version);
}

void Play(const std::filesystem::path& dataFolder) {
    Device::Install(std::make_unique<LinuxDevice>());
    Host::LoadAssets();
    Zentoria::Content::RegisterAll();
    WindowLoop loop(Application::Info().productName);
    Host::UseDataFolder(dataFolder);
    Host::UseRealTimeAndLuck();
    AudioOutput::Install(OpenAlOutput::Open());
    Http::Install(std::make_unique<CurlTransport>());

    // These callbacks hold a plain pointer to the local loop, so they must not be called once Play
    // has returned.
    Quillfen::Core::LaunchOptions::Current().saveScreenshot = std::bind_front(&WindowLoop::SaveScreenshot, &loop);
    Quillfen::Util::ScreenShotUtil::GetDarkroom() = {std::bind_front(&WindowLoop::Photograph, &loop),
                                                     ImageCodec::SavePng};
    Scenes::Load(0);
    loop.Run();
}

int Run(int argc, char** argv) {
    auto& launch = Quillfen::Core::LaunchOptions::Current();
    launch.realTime = true;

    // The parser keeps references to this string and to the launch options and writes to them
    // during parse, so both have to outlive it.
    std::string dataFolder;
    CLI::App commandLine("Zentoria: hunt, haul and build your camp. Drag anywhere to walk.", "zentoria");
    commandLine.set_version_flag("--version", Version);
    commandLine.add_option("--data-dir", dataFolder, "Where saves and settings are kept [~/.local/share/zentoria]")
        ->type_name("DIR");
    commandLine.add_flag("--dev", launch.developerBuild, "Developer build settings; F3 is a three-finger touch");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit prints the text and returns 0 for
        // those two; its various error codes all become EXIT_FAILURE.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    Play(dataFolder.empty() ? Host::DefaultDataFolder() : std::filesystem::path(dataFolder));
    return EXIT_SUCCESS;
}

}  // namespace

// Catching everything here makes sure that the stack is unwound and destructors run; an uncaught
// exception would end in std::terminate.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentoria: %s\n", error.what());
    } catch (...) {
        std::fputs("zentoria: an unknown error\n", stderr);
    }
    return EXIT_FAILURE;
}
