/*
 * Turns dates and time spans into the texts of the tracking files and back. The writers use fixed
 * layouts, and the readers give none for text that does not fit, which leaves the fallback to the
 * caller.
 */
#include "services/tracking/TimeText.h"

#include "engine/core/Strings.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::TimeText {
namespace {

// Ten characters. It also tells `ParseRoundTrip` where the date, with its own hyphens, ends.
constexpr std::size_t DayLength = std::string_view("2026-01-31").size();
/// Far beyond any play time, and far from overflowing the ticks.
constexpr int MaxDays = 1'000'000;

// The limit is exclusive: 24 admits the hours 0 to 23.
std::optional<int> ParseBelow(std::string_view text, int limit) {
    const std::optional<int> value = Strings::Parse<int>(text);
    return value && *value >= 0 && *value < limit ? value : std::nullopt;
}

}  // namespace

std::string Day(DateTime time) {
    return time.ToString().substr(0, DayLength);
}

std::string RoundTrip(DateTime time) {
    // The two clocks are read a moment apart, so the difference is rounded to whole minutes. The
    // sign is written separately: -210 gives "-03:30", and -30 keeps its minus as "-00:30".
    const int zone = Math::RoundToInt((DateTime::Now() - DateTime::UtcNow()).TotalMinutes());
    return fmt::format("{}.{:07}{}{:02}:{:02}", time.ToString(), time.ToParts().fraction, zone < 0 ? '-' : '+',
                       std::abs(zone) / 60, std::abs(zone) % 60);
}

std::optional<DateTime> ParseRoundTrip(std::string_view text) {
    // Without a zone the search finds nothing and the whole text is parsed.
    return DateTime::Parse(text.substr(0, text.find_first_of("+-Z", DayLength)));
}

std::string Span(TimeSpan span) {
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    // 93,784 seconds give "1.02:03:04"; below one day the day part is left out.
    return span.Days() > 0 ? fmt::format("{}.{}", span.Days(), clock) : clock;
}

std::optional<TimeSpan> ParseSpan(std::string_view text) {
    const std::vector<std::string_view> parts = Strings::Split(text, ':');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const std::size_t dot = parts[0].find('.');
    const bool hasDays = dot != std::string_view::npos;
    const std::optional<int> days = hasDays ? ParseBelow(parts[0].substr(0, dot), MaxDays) : 0;
    const std::optional<int> hours = ParseBelow(hasDays ? parts[0].substr(dot + 1) : parts[0], 24);
    const std::optional<int> minutes = ParseBelow(parts[1], 60);
    const std::optional<int> seconds = ParseBelow(parts[2], 60);
    if (!days || !hours || !minutes || !seconds) {
        return std::nullopt;
    }
    // "4.01:02:03" is four days plus (1 * 60 + 2) * 60 + 3 = 3,723 seconds.
    return TimeSpan{*days * TimeSpan::TicksPerDay +
                    ((*hours * 60 + *minutes) * 60 + *seconds) * TimeSpan::TicksPerSecond};
}

}  // namespace Quillfen::Core::TimeText
