/*
 * Keeps a game time scale apart from the engine's and tells listeners when a setter or the end of
 * a motion may have changed it. A component kept across scenes advances four timers, whose alarms
 * end motions, raise the one-second tick and store the exit time. `Init` has to run first, since
 * it creates that component and connects the alarms.
 */
#include "runtime/TimeManager.h"

#include "engine/core/DateTime.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Common {

class TimeManager::TimeManagerMono final : public Component {
public:
    static constexpr int UpdateOrder = -100;  // Everybody sees one time scale within a frame.

private:
    void Update() override { TimeManager::Update(); }
};

void TimeManager::Init() {
    if (!_monoInstance) {
        Node& node = Node::Create("TimeManagerMono");
        node.KeepAcrossScenes();
        _monoInstance = node.Add<TimeManagerMono>();
    }
    _stopMotionTimer.AddAlarmListener(&EndStopMotion);
    _slowMotionTimer.AddAlarmListener(&EndSlowMotion);

    _tickTimer_Seconds.StartTimer(1.0f, [] { _onTick_Seconds(); });
    _tickTimer_Seconds.SetRepeat(true);

    // Read before the repeating timer below can overwrite it with this run's time. 0 counts as
    // nothing stored, and the current time is used.
    const std::int64_t exitTick = WorldManager::Instance().LastAppExitTick();
    _lastSessionTime = exitTick != 0 ? exitTick : DateTime::Now().ticks;
    _lastSessionTimer.StartTimer(1.0f, &StoreExitTime);
    _lastSessionTimer.SetRepeat(true);
}

void TimeManager::SetGameSpeed(float speed) {
    _gameSpeed = speed;
    AnnounceTimeScale();
}

void TimeManager::StartStopMotion(float time) {
    if (time > 0.0f) {
        _stopMotionTimer.StartTimer(time);
        AnnounceTimeScale();
    }
}

void TimeManager::EndStopMotion() {
    _stopMotionTimer.ResetAndStop();
    AnnounceTimeScale();
}

void TimeManager::StartSlowMotion(float time, float timeScaleMult) {
    if (time > 0.0f) {
        _slowMotionTimer.StartTimer(time);
        _timeScale = timeScaleMult;
        AnnounceTimeScale();
    }
}

void TimeManager::EndSlowMotion() {
    _slowMotionTimer.ResetAndStop();
    _timeScale = 1.0f;
    AnnounceTimeScale();
}

void TimeManager::ResetManager() {
    _stopMotionTimer.ResetAndStop();
    _tickTimer_Seconds.ResetAndStop();
    // Comes after the stop-motion reset, so that its announcement covers both motions. The game
    // speed is kept.
    EndSlowMotion();
    _lastSessionTimer.ResetAndStop();
}

Routine TimeManager::WaitForSecondsWithSlowMotion(float sec) {
    // A stop motion adds 0 per frame and so holds the wait; at a scale of 0.5, 2 seconds take 4 on
    // the engine's clock.
    for (float elapsed = 0.0f; elapsed < sec; elapsed += deltaTime()) {
        co_await NextFrame();
    }
}

void TimeManager::Update() {
    for (GameTimer* timer : {&_slowMotionTimer, &_stopMotionTimer, &_tickTimer_Seconds, &_lastSessionTimer}) {
        // Engine time, because on the game's clock a stop motion would get a delta of 0 and never
        // run out.
        timer->ElapsedTime(Time::Delta());
    }
}

void TimeManager::StoreExitTime() {
    // The warehouses read the previous run's time while the stage loads, however long that takes.
    if (GameStarter::LoadFinished()) {
        WorldManager::Instance().SetLastAppExitTick(DateTime::Now().ticks);
    }
}

}  // namespace Zentoria::Common
