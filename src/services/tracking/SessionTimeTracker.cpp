/*
 * Holds the process's single play-time tracker and forwards calls to it. `Initialize` loads or
 * creates the record, opens a session in it, hands it to the tracker and then publishes the
 * pointer that the other functions go through. Until then `Pause`, `Resume` and `Quit` do nothing,
 * while the getters throw.
 */
#include "services/tracking/SessionTimeTracker.h"

#include <stdexcept>

#include "services/tracking/TimeText.h"
#include "services/tracking/TimeTracker.h"

namespace Quillfen::Core::SessionTimeTracker {
namespace {

std::atomic<TimeTracker*> instance = nullptr;

SessionData OpenSession() {
    const Engine::DateTime now = Engine::DateTime::Now();
    std::optional<SessionData> stored = SessionFileManager::LoadSessionData();
    SessionData record = stored ? std::move(*stored) : SessionData::New(now);
    // Another day, earlier or later, clears the daily figures. This precedes `StartSession`, so it
    // cannot wipe what that call writes.
    if (record.currentDate != TimeText::Day(now)) {
        record.todayPlayTime = TimeText::Span({});
        record.currentDate = TimeText::Day(now);
        record.sessionCount = 0;
    }
    record.StartSession(now);
    return record;
}

// Takes a pointer to a field or method of `SessionData`. The plain `auto` result is a copy, so
// nothing refers to the record once the tracker's lock is released.
auto Read(auto accessor) {
    TimeTracker* tracker = instance;
    if (tracker == nullptr) {
        throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    }
    return tracker->Read(accessor);
}

}  // namespace

void Initialize() {
    // Built by the first call only; a repeated call neither reloads the file nor opens another
    // session.
    static TimeTracker tracker(OpenSession());
    instance = &tracker;
}

void Pause() {
    if (TimeTracker* tracker = instance) {
        tracker->SetPaused(true);
    }
}

void Resume() {
    if (TimeTracker* tracker = instance) {
        tracker->SetPaused(false);
    }
}

// The pointer stays set, so the getters still answer afterwards.
void Quit() {
    if (TimeTracker* tracker = instance) {
        tracker->Stop();
    }
}

int GetSessionCount() {
    return Read(&SessionData::sessionCount);
}

double GetTotalPlayTimeSeconds() {
    return Read(&SessionData::TotalPlayTimeSpan).TotalSeconds();
}

double GetUserTotalPlayTimeSeconds() {
    return Read(&SessionData::UserTotalPlayTimeSpan).TotalSeconds();
}

double GetElapsedTimeSeconds() {
    return Read(&SessionData::ElapsedTimeSpan).TotalSeconds();
}

double GetTodayPlayTimeSeconds() {
    return Read(&SessionData::TodayPlayTimeSpan).TotalSeconds();
}

Engine::DateTime GetSessionStartTimeDateTime() {
    return Read(&SessionData::SessionStartTimeDateTime);
}

}  // namespace Quillfen::Core::SessionTimeTracker
