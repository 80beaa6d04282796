#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/scene/Routine.h"
#include "services/tracking/SessionData.h"

namespace Quillfen::Core {

/// Adds a second to a session record, and saves it, once a second: on a thread of its own in a real-time run, and
/// otherwise in step with the frames (see `LaunchOptions`).
class TimeTracker {
public:
    /// A longer gap between two ticks, in either direction, starts a new session.
    static constexpr double SessionTimeoutMinutes = 5.0;

    static bool ShouldStartNewSession(const SessionData& record, Engine::DateTime now);

    explicit TimeTracker(SessionData record);

    void SetPaused(bool paused) { _isPaused = paused; }
    /// Ends the counting for good, without waiting out the second, and saves the record with its end time.
    void Stop();

    /// Lets any thread use the record: `Read(&SessionData::ElapsedTimeSpan)`.
    auto Read(auto accessor) {
        const std::scoped_lock lock(_mutex);
        return std::invoke(accessor, _sessionData);
    }

private:
    void TrackSessionTime(const std::stop_token& stop);
    Engine::Routine Co_TrackSessionTime();
    void Tick();
    void Save();

    std::mutex _mutex;  ///< Guards the record.
    SessionData _sessionData;
    Engine::DateTime _lastCheckedTime = Engine::DateTime::Now();
    std::atomic<bool> _isPaused = false;
    Engine::RoutineHandle _trackingRoutine;
    std::jthread _trackingThread;  ///< Last, so that it has ended before anything it uses is destroyed.
};

}  // namespace Quillfen::Core
