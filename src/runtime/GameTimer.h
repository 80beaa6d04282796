#pragma once

#include <vector>

#include "Zentoria.h"

namespace Zentoria::Common {

/// Counts seconds up to an alarm. It has no clock: its owner ticks it with whichever delta suits.
///
///     _cooldown.StartTimer(1.5f, {this, &Turret::Fire});
///     _cooldown.ElapsedTime(Time::Delta());  // Every frame.
///
/// A listener may stop, restart, reset or destroy the timer that calls it. None of that allocates once it is warm.
class GameTimer {
public:
    static constexpr float NoAlarm = -1.0f;

    /// Runs from 0. `call` joins the listeners there are, so giving it at every start calls it once more each time.
    void StartTimer(float alarmTime, Callback<> call = {});
    /// Runs from 0 with the alarm it has.
    void ReStartTimer();
    void ResumeTimer() { _timeOver = false; }
    void Stop() { _timeOver = true; }
    void StopAndInvoke();
    /// Stopped at 0, without an alarm; the listeners stay.
    void ResetAndStop();
    /// Running from 0, without an alarm.
    void ResetTimer(bool clearCallbacks = false);

    void AddAlarmListener(Callback<> call);
    /// Removes the most recent equal listener.
    void RemoveAlarmListener(const Callback<>& call);
    void RemoveAllAlarmListener() { _events.clear(); }

    /// The tick. Fires only when strictly past the alarm, and once at most; a repeating timer keeps the excess.
    void ElapsedTime(float deltaTime) {
        if (!_timeOver) {
            _time += deltaTime;
            if (HasAlarm() && _time > _alarmTime) {
                Ring();
            }
        }
    }

    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    /// True while it is stopped or has run out, as a new timer is.
    bool TimeOver() const { return _timeOver; }
    void SetTimeOver(bool timeOver) { _timeOver = timeOver; }
    bool Repeat() const { return _repeat; }
    void SetRepeat(bool repeat) { _repeat = repeat; }
    float AlarmTime() const { return _alarmTime; }
    /// Any negative time means no alarm.
    void SetAlarmTime(float alarmTime) { _alarmTime = alarmTime < 0.0f ? NoAlarm : alarmTime; }

    /// 0 when stopped or without an alarm.
    float RemainTime() const;
    void SetRemainTime(float remainTime);
    /// 0..1; 1 when stopped, -1 without an alarm.
    float ElapsedRate() const;

private:
    bool HasAlarm() const { return _alarmTime >= 0.0f; }
    void Ring();
    void CallListeners() const;

    bool _timeOver = true;
    bool _repeat = false;
    float _time = 0.0f;
    float _alarmTime = NoAlarm;
    std::vector<Callback<>> _events;  ///< Not an `Event`, which allocates when a listener edits it from within.
};

}  // namespace Zentoria::Common
