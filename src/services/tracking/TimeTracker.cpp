/*
 * Advances a session record by one second per tick and saves it after each. A thread or a frame
 * routine drives `Tick`, as the launch options decide, while other threads read and pause. The
 * mutex covers the record but not the file access, and `Stop` ends the driver before it writes the
 * end time.
 */
#include "services/tracking/TimeTracker.h"

#include "app/LaunchOptions.h"
#include "engine/core/Workers.h"
#include "foundation/Host.h"
#include "services/tracking/TimeText.h"

namespace Quillfen::Core {
namespace {

constexpr TimeSpan TickLength{TimeSpan::TicksPerSecond};

}  // namespace

bool TimeTracker::ShouldStartNewSession(const SessionData& record, DateTime now) {
    // Exactly five minutes still continue the old session.
    return (now - record.LastSessionEndTimeDateTime()).TotalMinutes() > SessionTimeoutMinutes;
}

TimeTracker::TimeTracker(SessionData record) : _sessionData(std::move(record)) {
    // Only one driver is started; the other handle stays empty, and `Stop` clears both.
    if (LaunchOptions::Current().realTime) {
        _trackingThread = std::jthread(std::bind_front(&TimeTracker::TrackSessionTime, this));
    } else {
        _trackingRoutine = Host::StartRoutine(Co_TrackSessionTime());
    }
}

void TimeTracker::Stop() {
    _trackingRoutine.Stop();
    // Assigning an empty thread requests a stop and joins. The lock must not be held here, as a
    // last `Tick` may be waiting for it.
    _trackingThread = {};
    {
        const std::scoped_lock lock(_mutex);
        _sessionData.lastSessionEndTime = TimeText::RoundTrip(DateTime::Now());
    }
    Save();
}

void TimeTracker::TrackSessionTime(const std::stop_token& stop) {
    Tick();
    while (Workers::Sleep(stop, TickLength.TotalSeconds())) {
        Tick();
    }
}

Routine TimeTracker::Co_TrackSessionTime() {
    // Due times advance by fixed steps, so a frame that comes 2.5 seconds late is made up for with
    // three ticks.
    for (double due = Time::UnscaledNow();; due += TickLength.TotalSeconds()) {
        co_await WaitUntil([due] { return Time::UnscaledNow() >= due; });
        Tick();
    }
}

void TimeTracker::Tick() {
    // A pause leaves `_lastCheckedTime` alone too, so after more than five minutes of it the next
    // tick opens a new session.
    if (_isPaused) {
        return;
    }
    const DateTime now = DateTime::Now();
    {
        const std::scoped_lock lock(_mutex);
        SessionData& record = _sessionData;
        // Checked before the second is added, which then belongs to the new session.
        if (std::abs((now - _lastCheckedTime).TotalMinutes()) > SessionTimeoutMinutes) {
            record.StartSession(now);
        }
        // Stores the new day while comparing the old one; the first tick of a day leaves today's
        // time at "00:00:01".
        const bool isNewDay = std::exchange(record.currentDate, TimeText::Day(now)) != TimeText::Day(now);
        record.elapsedTime = TimeText::Span(record.ElapsedTimeSpan() + TickLength);
        record.todayPlayTime = TimeText::Span((isNewDay ? TimeSpan() : record.TodayPlayTimeSpan()) + TickLength);
        record.totalPlayTime = TimeText::Span(record.TotalPlayTimeSpan() + TickLength);
    }
    // Outside the lock, because `Save` takes the same non-recursive mutex.
    Save();
    _lastCheckedTime = now;
}

/// From a copy, so that no reader waits for the disk.
void TimeTracker::Save() {
    const SessionData record = Read(std::identity());
    SessionFileManager::SaveSessionData(record, record.ElapsedTimeSpan());
}

}  // namespace Quillfen::Core
