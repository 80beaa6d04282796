#pragma once

#include <functional>

namespace Engine {

enum class Clock { Scaled, Unscaled, Real };

/// The engine's clocks, in seconds since the start. All but the real one are constant within a frame.
class Time {
public:
    /// Longer frames count as this long.
    static constexpr float MaxDelta = 1.0f / 3.0f;

    /// The number of the current frame, from 1.
    static int FrameCount() { return _frameCount; }

    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }

    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    /// The time of the latest physics step. There is one step a frame.
    static double FixedNow() { return _now; }
    static double FixedUnscaledNow() { return _unscaledNow; }
    /// Runs on while the app is paused.
    static double RealNow();
    static double Now(Clock clock);

    /// Applies from the next frame.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale > 0.0f ? scale : 0.0f; }

    /// Replaces the real clock, which otherwise adds up the frames' lengths.
    static void SetRealClock(std::function<double()> clock);

private:
    friend class Application;

    static void BeginFrame(double elapsed);
    static void PassPaused(double elapsed);

    static inline int _frameCount = 0;
    static inline float _scale = 1.0f;
    static inline float _delta = 0.0f;
    static inline float _unscaledDelta = 0.0f;
    static inline double _now = 0.0;
    static inline double _unscaledNow = 0.0;
    static inline double _elapsed = 0.0;  ///< Unclamped, pauses included.
};

}  // namespace Engine
