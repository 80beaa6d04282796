#pragma once

#include <functional>
#include <source_location>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

/// The log. Any thread may write; lines go to standard error with their call site.
///
///     Log::Error("[Shop.Buy] No such item: {}", id);
///     Log::Write(Log::Level::Warning, textWithBraces);
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Line {
    Level level;
    std::string_view text;
    std::source_location site;
};

/// A format text, checked at compile time, and the place where it stands.
template <class... Args>
struct Format {
    template <class Text>
    consteval Format(const Text& literal, std::source_location where = std::source_location::current())
        : text(literal), site(where) {}

    fmt::format_string<Args...> text;
    std::source_location site;
};

/// Lines below this level are dropped before they are formatted.
void SetMinimumLevel(Level level);
bool IsEnabled(Level level);
/// Whether lines reach standard error; listeners hear them either way.
void SetConsoleOutput(bool enabled);
/// The errors and exceptions logged since the process started.
int ErrorCount();

/// Listeners run on the thread that logs, one line at a time. What they log themselves is not handed back to them.
using ListenerId = int;
ListenerId AddListener(std::function<void(const Line&)> listener);
void RemoveListener(ListenerId id);

void Write(Level level, std::string_view text, std::source_location site = std::source_location::current());
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, std::source_location site);

template <class... Args>
void Info(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    WriteFormatted(Level::Info, format.text, fmt::make_format_args(args...), format.site);
}

template <class... Args>
void Warning(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format.text, fmt::make_format_args(args...), format.site);
}

template <class... Args>
void Error(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    WriteFormatted(Level::Error, format.text, fmt::make_format_args(args...), format.site);
}

/// For a catch block: logs the exception in flight as "<source>: <what>".
void CurrentException(std::string_view source, std::source_location site = std::source_location::current());

}  // namespace Engine::Log
