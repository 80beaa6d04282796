/*
 * Splits the text after a command's name into words, reads numbers from them and finds commands by
 * name across the tables. The words are views into the text that the caller passed, so that text
 * must outlive the arguments.
 */
#include "drive/Command.h"

#include "engine/core/Strings.h"

namespace Zentoria::Drive {

// A quote opens a word only at its start, and one that is never closed runs to the end of the
// text.
Arguments::Arguments(std::string_view text) : _text(Strings::Trim(text)) {
    for (std::string_view rest = _text; !rest.empty();) {
        const bool quoted = rest.front() == '"';
        rest.remove_prefix(quoted ? 1 : 0);
        const std::size_t end = std::min(rest.find_first_of(quoted ? "\"" : " \t"), rest.size());
        _words.push_back(rest.substr(0, end));
        rest = Strings::Trim(rest.substr(std::min(end + 1, rest.size())));
    }
}

double Arguments::Number(int index) const {
    const std::optional<double> number = Strings::Parse<double>(Word(index));
    // Tested as a float, because points narrow to it: 1e300 is finite as a double but is refused.
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        throw CommandError("\"{}\" is not a number", Word(index));
    }
    return *number;
}

double Arguments::Seconds(int index) const {
    const double seconds = Number(index);
    if (seconds < 0.0) {
        throw CommandError("a length of time cannot be negative: {}", Word(index));
    }
    return seconds;
}

const Command& FindCommand(std::string_view name) {
    std::vector<std::string_view> known;
    for (const auto commands :
         {TimeCommands(), PointerCommands(), ReportCommands(), PictureCommands(), BotCommands()}) {
        for (const Command& command : commands) {
            if (command.name == name) {
                return command;
            }
            known.push_back(command.name);
        }
    }
    throw CommandError("unknown command \"{}\"; there are: {}", name, fmt::join(known, ", "));
}

}  // namespace Zentoria::Drive
