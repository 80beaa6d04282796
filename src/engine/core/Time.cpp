/*
 * Moves the scaled and unscaled clocks once a frame and sums the raw frame lengths, which serve as
 * real time until a real clock is set.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace Engine {

namespace {

std::function<double()> realClock;

}  // namespace

double Time::RealNow() {
    return realClock ? realClock() : _elapsed;
}

double Time::Now(Clock clock) {
    switch (clock) {
        case Clock::Scaled: return _now;
        case Clock::Unscaled: return _unscaledNow;
        case Clock::Real: break;
    }
    return RealNow();
}

void Time::SetRealClock(std::function<double()> clock) {
    realClock = std::move(clock);
}

void Time::BeginFrame(double elapsed) {
    ++_frameCount;
    _elapsed += elapsed;
    // A frame of 2 seconds moves these clocks by at most a third of a second, while _elapsed takes
    // it whole.
    _unscaledDelta = Math::Clamp(static_cast<float>(elapsed), 0.0f, MaxDelta);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
}

void Time::PassPaused(double elapsed) {
    _elapsed += elapsed;
}

}  // namespace Engine
