/*
 * Turns command-line options into session options, then feeds standard input to one session line
 * by line, so state carries over from command to command. Input ends the loop, and the session's
 * failure flag then decides the exit status. Bad option values surface as CLI11 parse errors
 * inside Run; other standard exceptions end up in main.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "drive/Session.h"
#include "engine/core/Strings.h"

using namespace Engine;
using Zentoria::Drive::Json;
using Zentoria::Drive::Session;

namespace {

constexpr int MaxScreenSide = 8192;

// Called while CLI11 parses, so the ValidationError, a kind of ParseError, reaches the catch in
// Run.
DateTime ParseMoment(const std::string& text) {
    const std::optional<DateTime> moment = DateTime::Parse(text);
    if (!moment) {
        throw CLI::ValidationError("--now", "expected a time such as 2026-01-01T12:00:00, not " + text);
    }
    return *moment;
}

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Strings::Split(text, 'x');
    // The count is checked before indexing; "720" or "1x2x3" gives 0 for both sides, which the
    // range check refuses.
    const auto side = [&](int index) { return sides.size() == 2 ? Strings::Parse<int>(sides[index]).value_or(0) : 0; };
    const glm::ivec2 size(side(0), side(1));
    // Clamping changes any side outside 1 to MaxScreenSide: 9000x100 becomes 8192x100, differs,
    // and is refused.
    if (size != glm::clamp(size, 1, MaxScreenSide)) {
        throw CLI::ValidationError("--size", "expected a size such as 720x1280, not " + text);
    }
    return size;
}

/// Blank lines and lines that start with # get no answer.
bool Drive(const Session::Options& options) {
    Session session(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::string_view command = Strings::Trim(line); !command.empty() && !command.starts_with('#')) {
            // Invalid UTF-8 is replaced, as dump would otherwise throw. The flush lets a caller on
            // a pipe read each answer before sending the next command.
            std::cout << session.Execute(command).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    }
    return !session.HasFailed();
}

/// Reads the command line and drives the game; a command line that asks for help, or is wrong, is answered instead.
int Run(int argc, char** argv) {
    Session::Options options;
    CLI::App commandLine("Runs Zentoria without a window: one command a line in, one line of JSON out.",
                         "zentoria-drive");
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->required();
    commandLine.add_option("--seed", options.seed, "Seeds the game's luck")->capture_default_str();
    commandLine.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseMoment(text); },
        "The wall clock at the start [2026-01-01T12:00:00]");
    commandLine.add_flag("--dev", options.developerBuild, "Developer build settings");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen [720x1280]");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error; help gives 0, and CLI11's various error codes become one
        // failure status.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return Drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zentoria-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
