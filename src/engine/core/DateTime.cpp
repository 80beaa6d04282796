/*
 * Tells the current time and converts moments between ticks, calendar parts and text. `Parse`
 * checks only the layout and leaves the ranges to `FromParts`, while `ToString` goes through
 * `ToParts`. Calendar arithmetic is left to `std::chrono`, whose days count from 1970, so a day
 * constant shifts between the two epochs. The threads share one clock under a mutex, and the
 * system's UTC clock stands in until `SetClock` supplies another.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Engine {

namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t DaysBeforeYear10000 = 3'652'059;
constexpr int FractionDigits = 7;

// An empty `localNow` means that no clock was supplied; `utcOffset` then goes unused.
struct WallClock {
    std::mutex mutex;
    std::function<DateTime()> localNow;
    TimeSpan utcOffset;
};

/// Never destroyed, as other threads may ask for the time while the process ends.
WallClock& GetWallClock() {
    static WallClock& clock = *new WallClock;
    return clock;
}

DateTime SystemUtcNow() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Whether `text` has digits where `shape` has zeros, and the same letters elsewhere.
bool HasShape(std::string_view text, std::string_view shape) {
    // Lengths are compared too, so the truncated "2026-01-3" does not match "0000-00-00".
    return std::ranges::equal(text, shape,
                              [](char have, char want) { return want == '0' ? IsDigit(have) : have == want; });
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {Math::RoundToInt<std::int64_t>(seconds * TicksPerSecond)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of the left one
    // tells which end to stop at.
    return {__builtin_add_overflow(ticks, other.ticks, &sum) ? (ticks < 0 ? INT64_MIN : INT64_MAX) : sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // A difference overflows only when the signs differ, so again the left operand gives the
    // direction.
    return {__builtin_sub_overflow(ticks, other.ticks, &difference) ? (ticks < 0 ? INT64_MIN : INT64_MAX) : difference};
}

DateTime DateTime::Now() {
    WallClock& clock = GetWallClock();
    const std::scoped_lock lock(clock.mutex);
    // The clock function runs under the lock, so it must not call `Now`, `UtcNow` or `SetClock`
    // itself.
    return clock.localNow ? clock.localNow() : SystemUtcNow();
}

DateTime DateTime::UtcNow() {
    WallClock& clock = GetWallClock();
    const std::scoped_lock lock(clock.mutex);
    return clock.localNow ? clock.localNow() - clock.utcOffset : SystemUtcNow();
}

void DateTime::SetClock(std::function<DateTime()> localNow, TimeSpan utcOffset) {
    WallClock& clock = GetWallClock();
    const std::scoped_lock lock(clock.mutex);
    clock.localNow = std::move(localNow);
    clock.utcOffset = utcOffset;
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
    // `std::chrono` keeps the parts in narrow types that may not preserve an out-of-range int, so
    // the plain numbers are checked first. `date.ok()` then rejects days that the month lacks:
    // 2024-02-29 passes, 2023-02-29 does not.
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) || !date.ok() ||
        !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
        return std::nullopt;
    }
    // For 1970-01-02, chrono counts 1 day, which gives 719,163 days since 0001-01-01.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    const std::int64_t seconds = parts.hour * 3600 + parts.minute * 60 + parts.second;
    return DateTime{days * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond + parts.fraction};
}

// A double near today's Unix time resolves about 0.24 microseconds, so the last ticks are not
// exact.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{DaysBeforeUnixEpoch * TimeSpan::TicksPerDay}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::Trim(text);
    const auto number = [&text](std::size_t at, std::size_t digits) {
        return Strings::Parse<int>(text.substr(at, digits)).value_or(0);
    };
    if (!HasShape(text.substr(0, 10), "0000-00-00")) {
        return std::nullopt;
    }
    Parts parts{number(0, 4), number(5, 2), number(8, 2)};
    if (text.size() > 10) {
        // At least 11 characters are present here, so `substr(11, 8)` cannot throw; a missing or
        // short time just fails the shape.
        if ((text[10] != 'T' && text[10] != ' ') || !HasShape(text.substr(11, 8), "00:00:00")) {
            return std::nullopt;
        }
        parts.hour = number(11, 2);
        parts.minute = number(14, 2);
        parts.second = number(17, 2);
    }
    if (text.size() > 19) {
        std::string fraction(text.substr(20));
        // Anything but a point and digits is refused, including a zone suffix such as "Z".
        if (text[19] != '.' || fraction.empty() || !std::ranges::all_of(fraction, IsDigit)) {
            return std::nullopt;
        }
        // Padding or cutting to seven digits turns the fraction into ticks: "5" becomes "5000000",
        // half a second, and "12345678" becomes "1234567".
        fraction.resize(FractionDigits, '0');
        parts.fraction = Strings::Parse<int>(fraction).value_or(0);
    }
    return FromParts(parts);
}

DateTime::Parts DateTime::ToParts() const {
    // Ticks outside years 1 to 9999 give the nearest valid moment, so the parts are never negative
    // and the year fits four digits.
    const TimeSpan span{std::clamp<std::int64_t>(ticks, 0, DaysBeforeYear10000 * TimeSpan::TicksPerDay - 1)};
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(span.Days() - DaysBeforeUnixEpoch))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            span.Hours(),
            span.Minutes(),
            span.Seconds(),
            static_cast<int>(span.ticks % TimeSpan::TicksPerSecond)};
}

// The fraction is dropped, so parsing the text again gives the start of that second.
std::string DateTime::ToString() const {
    const Parts parts = ToParts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second);
}

}  // namespace Engine
