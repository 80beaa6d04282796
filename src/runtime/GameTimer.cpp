/*
 * Keeps the timer's clock and alarm, and calls the listeners when the alarm rings. The owner's
 * tick adds time and reaches Ring once the alarm is passed; Ring settles the state first and calls
 * the listeners last, so one that restarts the timer is not overruled afterwards.
 */
#include "runtime/GameTimer.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

namespace Zentoria::Common {

void GameTimer::StartTimer(float alarmTime, Callback<> call) {
    ReStartTimer();
    SetAlarmTime(alarmTime);
    AddAlarmListener(std::move(call));
}

void GameTimer::ReStartTimer() {
    _timeOver = false;
    _time = 0.0f;
}

void GameTimer::StopAndInvoke() {
    Stop();
    CallListeners();
}

void GameTimer::ResetAndStop() {
    ResetTimer();
    Stop();
}

void GameTimer::ResetTimer(bool clearCallbacks) {
    if (clearCallbacks) {
        RemoveAllAlarmListener();
    }
    // The empty callback that goes along is ignored by AddAlarmListener, so no listener is added.
    StartTimer(NoAlarm);
}

void GameTimer::AddAlarmListener(Callback<> call) {
    if (call) {
        std::erase_if(_events, [](const Callback<>& listener) { return !listener; });
        _events.push_back(std::move(call));
    }
}

void GameTimer::RemoveAlarmListener(const Callback<>& call) {
    const auto found = std::find(_events.rbegin(), _events.rend(), call);
    if (found != _events.rend()) {
        // `found.base()` lies one past the element found, so the step by `next` makes erase hit
        // that element.
        _events.erase(std::next(found).base());
    }
}

float GameTimer::RemainTime() const {
    return _timeOver || !HasAlarm() ? 0.0f : std::max(_alarmTime - _time, 0.0f);
}

void GameTimer::SetRemainTime(float remainTime) {
    if (remainTime < 0.0f) {
        Log::Warning("GameTimer : RemainTime 에 음수를 넣으려 합니다! : {0}", remainTime);
        return;
    }
    // With an alarm of 10, a remaining 3 sets the time to 7.
    _time = std::max(_alarmTime - remainTime, 0.0f);
}

float GameTimer::ElapsedRate() const {
    if (!HasAlarm()) {
        return -1.0f;
    }
    // The comparison also spares an alarm of 0 at time 0 from dividing 0 by 0.
    return _timeOver || _time >= _alarmTime ? 1.0f : Math::Clamp01(_time / _alarmTime);
}

void GameTimer::Ring() {
    if (_repeat) {
        _time -= _alarmTime;
    } else {
        _time = _alarmTime;
        _timeOver = true;
    }
    CallListeners();
}

void GameTimer::CallListeners() const {
    constexpr std::size_t usualListenerCount = 4;
    // The copy lets a listener edit the list or destroy the timer, as the loop no longer touches a
    // member.
    const boost::container::small_vector<Callback<>, usualListenerCount> snapshot(_events.begin(), _events.end());
    for (const Callback<>& listener : snapshot) {
        listener();
    }
}

}  // namespace Zentoria::Common
