/*
 * Filters each line by level, counts errors, prints to standard error and passes the line to the
 * listeners. The formatting helpers and `CurrentException` end in `Write`, which holds one
 * recursive mutex while it prints and notifies. The level, console switch and error count are
 * atomics, so a dropped line costs no lock.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine::Log {

namespace {

struct Listeners {
    // Recursive, because a listener may log, add or remove listeners on the thread that already
    // holds it.
    std::recursive_mutex mutex;
    // Ids only grow, so the map's order is the order of adding.
    std::map<ListenerId, std::function<void(const Line&)>> byId;
    ListenerId lastId = 0;
    // Set while listeners run; lines they log are still printed and counted, but not passed on.
    bool busy = false;
};

/// Never destroyed, so that destructors of statics can log.
Listeners& GetListeners() {
    static Listeners& listeners = *new Listeners;
    return listeners;
}

std::atomic<Level> minimumLevel = Level::Info;
std::atomic<bool> consoleOutput = true;
std::atomic<int> errorCount = 0;

void Print(const Line& line) {
    // Indexed by `Level`, so the order must match that enumeration.
    constexpr std::array levelNames{"info", "warning", "error", "exception"};
    std::string_view file = line.site.file_name();
    // Keeps what follows the last slash. Without a slash, `npos + 1` wraps to 0 and the whole name
    // stays.
    file.remove_prefix(file.find_last_of('/') + 1);
    const std::string text =
        fmt::format("{}: {} ({}:{})\n", levelNames[static_cast<int>(line.level)], line.text, file, line.site.line());
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Notify(Listeners& listeners, const Line& line) {
    listeners.busy = true;
    // A listener may add or remove listeners, itself included, so each is copied and the next one looked up afresh.
    // Those added meanwhile hear from the next line on.
    const ListenerId last = listeners.lastId;
    ListenerId id = 0;
    // With ids 1, 2 and 3, if listener 1 removes 2, `upper_bound(1)` goes on to 3.
    for (auto each = listeners.byId.begin(); each != listeners.byId.end() && each->first <= last;
         each = listeners.byId.upper_bound(id)) {
        id = each->first;
        const std::function<void(const Line&)> listener = each->second;
        try {
            listener(line);
        } catch (...) {
            // A throwing listener does not keep the others from hearing the line, and `busy` keeps
            // this report from coming back here.
            CurrentException("A log listener");
        }
    }
    listeners.busy = false;
}

}  // namespace

void SetMinimumLevel(Level level) {
    minimumLevel = level;
}

bool IsEnabled(Level level) {
    return level >= minimumLevel;
}

void SetConsoleOutput(bool enabled) {
    consoleOutput = enabled;
}

int ErrorCount() {
    return errorCount;
}

ListenerId AddListener(std::function<void(const Line&)> listener) {
    Listeners& listeners = GetListeners();
    const std::scoped_lock lock(listeners.mutex);
    listeners.byId.emplace(++listeners.lastId, std::move(listener));
    return listeners.lastId;
}

void RemoveListener(ListenerId id) {
    Listeners& listeners = GetListeners();
    const std::scoped_lock lock(listeners.mutex);
    listeners.byId.erase(id);
}

void Write(Level level, std::string_view text, std::source_location site) {
    if (!IsEnabled(level)) {
        return;
    }
    if (level >= Level::Error) {
        ++errorCount;
    }
    // The line only views the caller's text, so a listener that keeps it must copy it.
    const Line line{level, text, site};
    Listeners& listeners = GetListeners();
    const std::scoped_lock lock(listeners.mutex);
    if (consoleOutput) {
        Print(line);
    }
    if (!listeners.busy) {
        Notify(listeners, line);
    }
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, std::source_location site) {
    // Checked before formatting to spare its cost; `Write` checks again for direct callers.
    if (IsEnabled(level)) {
        Write(level, fmt::vformat(format, args), site);
    }
}

void CurrentException(std::string_view source, std::source_location site) {
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block there is
        // none, and the process would terminate.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Exception, fmt::format("{}: {}", source, exception.what()), site);
    } catch (...) {
        Write(Level::Exception, fmt::format("{}: an exception of unknown type", source), site);
    }
}

}  // namespace Engine::Log
