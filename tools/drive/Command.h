#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include "Zentoria.h"

namespace Zentoria::Drive {

class Session;

using Json = nlohmann::ordered_json;

/// Ends a command with `{"ok":false,"error":...}`.
class CommandError : public std::runtime_error {
public:
    template <class... Args>
    explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words after a command's name. Double quotes keep blanks within a word.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    int Count() const { return static_cast<int>(_words.size()); }
    std::string_view Word(int index) const { return _words.at(index); }
    /// Throws `CommandError` unless the word is a finite number.
    double Number(int index) const;
    /// The same for one that must not be negative.
    double Seconds(int index) const;
    Vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }
    /// All of them, as they were written.
    std::string_view Text() const { return _text; }

private:
    std::string_view _text;
    std::vector<std::string_view> _words;
};

/// One row of the driver's command table.
struct Command {
    static constexpr int AnyNumber = std::numeric_limits<int>::max();

    std::string_view name;
    std::string_view usage;  ///< The arguments, for messages.
    int minArguments;
    int maxArguments;
    /// Adds its results to the answer, or throws.
    void (*run)(Session& session, const Arguments& arguments, Json& answer);
};

// Each file of commands gives its rows; `FindCommand` lists the files.
std::span<const Command> TimeCommands();
std::span<const Command> PointerCommands();
std::span<const Command> ReportCommands();
std::span<const Command> PictureCommands();
std::span<const Command> BotCommands();

/// Throws `CommandError` for an unknown name.
const Command& FindCommand(std::string_view name);

}  // namespace Zentoria::Drive
