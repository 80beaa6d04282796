#pragma once

#include "runtime/GameTimer.h"

namespace Zentoria::Common {

/// The game's own clock, which stops and slows without touching the engine's. Whatever should stop with the game uses
/// `deltaTime` and rescales its animators when the scale changes. It also ticks once a second and keeps the world's
/// "last seen" time up to date.
class TimeManager {
public:
    static void Init();

    /// 0 during a stop motion; otherwise the slow-motion factor times the game speed.
    static float TimeScale() { return _stopMotionTimer.TimeOver() ? _timeScale * _gameSpeed : 0.0f; }
    static float deltaTime() { return std::max(Time::Delta() * TimeScale(), 0.0f); }

    static float GameSpeed() { return _gameSpeed; }
    static void SetGameSpeed(float speed);

    // A new motion replaces the running one of its kind. Times are seconds on the engine's clock, and may be infinite.
    static void StartStopMotion(float time);
    static void EndStopMotion();
    static void StartSlowMotion(float time, float timeScaleMult);
    static void EndSlowMotion();

    static void AddOnTimeScaleChangedEvent(Callback<float> action) { _onTimeScaleChanged += std::move(action); }
    static void RemoveOnTimeScaleChangedEvent(const Callback<float>& action) { _onTimeScaleChanged -= action; }
    static void AddOnTick_SecondsEvent(Callback<> action) { _onTick_Seconds += std::move(action); }
    static void RemoveOnTick_SecondsEvent(const Callback<>& action) { _onTick_Seconds -= action; }

    /// Ends both motions and stops the once-a-second work.
    static void ResetManager();

    /// Waits on the game's clock.
    static Routine WaitForSecondsWithSlowMotion(float sec);

private:
    class TimeManagerMono;

    static void Update();
    static void AnnounceTimeScale() { _onTimeScaleChanged(TimeScale()); }
    static void StoreExitTime();

    static inline Ref<TimeManagerMono> _monoInstance;
    static inline GameTimer _stopMotionTimer;
    static inline GameTimer _slowMotionTimer;
    static inline GameTimer _tickTimer_Seconds;
    static inline GameTimer _lastSessionTimer;
    static inline float _timeScale = 1.0f;  ///< The slow-motion factor.
    static inline float _gameSpeed = 1.0f;
    static inline Event<> _onTick_Seconds;
    static inline Event<float> _onTimeScaleChanged;
    static inline std::int64_t _lastSessionTime = 0;  ///< Ticks at which the previous run was last seen.
};

}  // namespace Zentoria::Common
