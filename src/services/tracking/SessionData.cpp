/*
 * Turns the session record, which holds its times as text, into dates and spans and back, and
 * loads and saves it. The getters replace text that cannot be parsed by a default value, so a
 * damaged field does not stop the caller.
 */
#include "services/tracking/SessionData.h"

#include "foundation/Quillfen.h"
#include "services/tracking/TimeText.h"
#include "services/tracking/TrackingFile.h"

namespace Quillfen::Core {
namespace {

constexpr std::string_view What = "session data";

TimeSpan SpanOf(std::string_view text) {
    return TimeText::ParseSpan(text).value_or(TimeSpan());
}

// These two totals must be readable. `userTotalPlayTime` is not checked here;
// `UserTotalPlayTimeSpan` mends it when it is read.
void RequirePlayTimes(const SessionData& record) {
    if (!TimeText::ParseSpan(record.todayPlayTime) || !TimeText::ParseSpan(record.totalPlayTime)) {
        throw std::runtime_error("A play time is missing or malformed");
    }
}

}  // namespace

// The session count keeps its default here and is raised by `StartSession`.
SessionData SessionData::New(DateTime now) {
    const std::string zero = TimeText::Span({});
    return {.sessionStartTime = TimeText::RoundTrip(now),
            .elapsedTime = zero,
            .sessionId = Guid::New().ToString(),
            .todayPlayTime = zero,
            .totalPlayTime = zero,
            .userTotalPlayTime = zero,
            .currentDate = TimeText::Day(now),
            .lastSessionEndTime = TimeText::RoundTrip(now)};
}

// Resets just what belongs to one session; the play-time totals, the session id and the end of the
// last session stay as they were.
void SessionData::StartSession(DateTime now) {
    sessionStartTime = TimeText::RoundTrip(now);
    elapsedTime = TimeText::Span({});
    ++sessionCount;
}

DateTime SessionData::SessionStartTimeDateTime() const {
    return TimeText::ParseRoundTrip(sessionStartTime).value_or(DateTime());
}

DateTime SessionData::LastSessionEndTimeDateTime() const {
    return TimeText::ParseRoundTrip(lastSessionEndTime).value_or(DateTime());
}

TimeSpan SessionData::ElapsedTimeSpan() const {
    return SpanOf(elapsedTime);
}

TimeSpan SessionData::TodayPlayTimeSpan() const {
    return SpanOf(todayPlayTime);
}

TimeSpan SessionData::TotalPlayTimeSpan() const {
    return SpanOf(totalPlayTime);
}

TimeSpan SessionData::UserTotalPlayTimeSpan() {
    const TimeSpan span = SpanOf(userTotalPlayTime);
    // Writing the span back turns missing or malformed text into a proper zero, which is why this
    // getter cannot be const.
    userTotalPlayTime = TimeText::Span(span);
    return span;
}

Guid SessionData::SessionIdGuid() const {
    return Guid::Parse(sessionId).value_or(Guid());
}

std::filesystem::path SessionFileManager::FilePath() {
    return Files::DataFolder() / "session_data.json";
}

std::optional<SessionData> SessionFileManager::LoadSessionData() {
    return TrackingFile::Load<SessionData>(FilePath(), What, RequirePlayTimes);
}

void SessionFileManager::SaveSessionData(SessionData record, TimeSpan sessionDuration) {
    // The record is a copy, so the duration goes into the file while the caller's own
    // `elapsedTime` stays as it was.
    record.elapsedTime = TimeText::Span(sessionDuration);
    TrackingFile::Save(FilePath(), What, record);
}

}  // namespace Quillfen::Core
