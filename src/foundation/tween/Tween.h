#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "foundation/tween/TweenJobs.h"

// The tween engine: timing, handles and ready-made jobs. TweenUtil.h adds the tweens of nodes and colours.
namespace Quillfen::Util::TweenUtil {

enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

/// Reads a clock, in seconds.
using Timer = double (*)();
/// Takes the tween's key. It also runs when the target disappears, but never after `Token::Stop`.
using DoneCallback = Callback<int>;

// The messages of the `std::invalid_argument` that a start throws before anything has begun.
inline constexpr const char* Except_JobNull = "TweenUtil : job is null";
inline constexpr const char* Except_ToNull = "TweenUtil : to is null";
inline constexpr const char* Except_FromNull = "TweenUtil : form is null";
inline constexpr const char* Except_InterpolateNull = "TweenUtil : interpolate is null";

/// Names one tween. A default one, and one whose tween has ended, are harmless.
struct Token {
    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0.0;

    bool IsValid() const;
    /// Leaves the target where it is. True when the tween was still running.
    bool Stop() const;
};

/// When and how a tween runs. Unless told otherwise it begins now.
struct Params {
    /// The short form, on the scaled clock: `TweenScale(node, end, {false, 0.3})`.
    Params(bool yoyo, double duration);
    explicit Params(TimeType clock);
    Params(TimeType clock, double begin);
    /// On the token's clock.
    explicit Params(const Token& token, float secOffset = 0.0f);

    Timer GetTimer() const;
    Params& SetBeginNow();
    /// Shapes the ratio by the curve; the duration stays as it is.
    Params& SetCurve(Curve curve);

    bool isYoyo = false;  ///< Out and back within one duration.
    TimeType timeType = TimeType::Scale;
    double secBegin = 0.0;
    double secDuration = 0.0;                 ///< Of a loop: one period.
    std::function<float(float)> timeModular;  ///< Reshapes every ratio but the last; nothing is clamped.
};

// Every start sets the target's first value inside the call. A "Tween" runs once and lands exactly on its end (a yoyo:
// its start); a "Loop" runs until it is stopped or its target is gone.
Token TweenManual(std::unique_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback = nullptr);
Token LoopManual(std::unique_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback = nullptr);

template <class M>
std::unique_ptr<ITweenJob> MakeManualJob(M to, typename ManualJob<M>::Interpolate interpolate) {
    auto job = std::make_unique<ManualJob<M>>(std::move(to), interpolate);
    if (job->IsInvalid()) {
        throw std::invalid_argument(Except_ToNull);
    }
    if (!interpolate) {
        throw std::invalid_argument(Except_InterpolateNull);
    }
    return job;
}

/// Calls `interpolate(to, ratio)` at every step. Pass an engine object as a `Ref`.
template <class M>
Token TweenManual(M to, const Params& args, typename ManualJob<M>::Interpolate interpolate,
                  DoneCallback doneCallback = nullptr)
    requires(!std::convertible_to<M, std::unique_ptr<ITweenJob>>)
{
    return TweenManual(MakeManualJob(std::move(to), std::move(interpolate)), args, std::move(doneCallback));
}

template <class M>
Token LoopManual(M to, const Params& args, typename ManualJob<M>::Interpolate interpolate,
                 DoneCallback doneCallback = nullptr)
    requires(!std::convertible_to<M, std::unique_ptr<ITweenJob>>)
{
    return LoopManual(MakeManualJob(std::move(to), std::move(interpolate)), args, std::move(doneCallback));
}

}  // namespace Quillfen::Util::TweenUtil
