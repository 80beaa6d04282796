#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }

    // The parts of "days.hours:minutes:seconds"; all negative in a negative span.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / (TicksPerSecond * 3600) % 24); }
    int Minutes() const { return static_cast<int>(ticks / (TicksPerSecond * 60) % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    /// Both saturate, so that a damaged save cannot overflow them.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment on the wall clock: ticks of 100 ns since 0001-01-01 00:00.
struct DateTime {
    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int fraction = 0;  ///< Ticks within the second.
    };

    std::int64_t ticks = 0;

    /// Local time, from the injected clock. Any thread may ask.
    static DateTime Now();
    static DateTime UtcNow();
    /// The host supplies the wall clock before the first frame; `utcOffset` is local time minus UTC.
    static void SetClock(std::function<DateTime()> localNow, TimeSpan utcOffset = {});

    /// None for a date or time that does not exist.
    static std::optional<DateTime> FromParts(const Parts& parts);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "2026-01-31", optionally followed by "T" or a blank, "12:00:00" and a fraction.
    static std::optional<DateTime> Parse(std::string_view text);

    Parts ToParts() const;
    /// "2026-01-31T12:00:00"
    std::string ToString() const;
    /// Midnight of the same day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{ticks} + span).ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{ticks} - span).ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks} - TimeSpan{other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Engine
