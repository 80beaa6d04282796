/*
 * Turns jobs into routines, hands them to UpdateService and returns a token holding the key it
 * gave. Each routine reads the clock chosen in its Params, turns the time since the begin into a
 * ratio, shapes it and passes it to the job. It stops when the job becomes invalid or, for a
 * one-shot, when the end is reached.
 */
#include "foundation/tween/Tween.h"

#include <array>
#include <cmath>

#include "foundation/tween/UpdateService.h"

namespace Quillfen::Util::TweenUtil {

namespace {

/// By `TimeType`.
constexpr std::array<Timer, 5> TIME = {&Time::Now, &Time::UnscaledNow, &Time::FixedNow, &Time::FixedUnscaledNow,
                                       &Time::RealNow};

// Rises to 1 at the halfway point and falls back: 0.25 and 0.75 both give 0.5.
float Yoyo(float t) {
    return 1.0f - std::abs(2.0f * t - 1.0f);
}

// After 5 seconds with a length of 2 the ratio is 0.5. A length of 0 holds the ratio at 0 instead
// of dividing by it.
float Repeat(double t, double length) {
    return length > 0.0 ? static_cast<float>(std::fmod(t, length) / length) : 0.0f;
}

// Folding comes first, so a yoyo's way back runs through the same curve in reverse.
float Shape(const Params& args, float t) {
    const float folded = args.isYoyo ? Yoyo(t) : t;
    return args.timeModular ? args.timeModular(folded) : folded;
}

// In both, the first step sees no time passed, wherever the begin lies on the clock.

Routine Co_Loop(std::unique_ptr<ITweenJob> job, Params args) {
    const Timer timer = args.GetTimer();
    for (double now = args.secBegin; !job->IsInvalid(); now = timer()) {
        job->Set(Shape(args, Repeat(now - args.secBegin, args.secDuration)));
        co_await NextFrame();
    }
}

Routine Co_OneShot(std::unique_ptr<ITweenJob> job, Params args) {
    const Timer timer = args.GetTimer();
    const double end = args.secBegin + args.secDuration;
    for (double now = args.secBegin; !job->IsInvalid(); now = timer()) {
        // Tested before the division: with a duration of 0 the first step goes straight to the
        // final value.
        if (!(now < end)) {
            args.isYoyo ? job->SetStart() : job->SetEnd();
            break;
        }
        job->Set(Shape(args, static_cast<float>((now - args.secBegin) / args.secDuration)));
        co_await NextFrame();
    }
}

Token Start(Routine (*run)(std::unique_ptr<ITweenJob>, Params), std::unique_ptr<ITweenJob> job, const Params& args,
            DoneCallback doneCallback) {
    if (!job) {
        throw std::invalid_argument(Except_JobNull);
    }
    Token token{.TypeTime = args.timeType, .SecBegin = args.secBegin};
    token.Value = UpdateService::AddJob(run(std::move(job), args), std::move(doneCallback));
    return token;
}

}  // namespace

bool Token::IsValid() const {
    return UpdateService::ContainsJob(Value);
}

bool Token::Stop() const {
    return UpdateService::RemoveJob(Value);
}

Params::Params(bool yoyo, double duration) : Params(TimeType::Scale) {
    isYoyo = yoyo;
    secDuration = duration;
}

Params::Params(TimeType clock) : timeType(clock) {
    SetBeginNow();
}

Params::Params(TimeType clock, double begin) : timeType(clock), secBegin(begin) {}

// Counts from the clock's present reading, not from the token's SecBegin.
Params::Params(const Token& token, float secOffset) : Params(token.TypeTime) {
    secBegin += secOffset;
}

Timer Params::GetTimer() const {
    // TIME must keep the order of TimeType; at() throws for a value outside the table.
    return TIME.at(Enum::ToInt(timeType));
}

Params& Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

Params& Params::SetCurve(Curve curve) {
    timeModular = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
    return *this;
}

Token TweenManual(std::unique_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback) {
    return Start(Co_OneShot, std::move(job), args, std::move(doneCallback));
}

Token LoopManual(std::unique_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback) {
    return Start(Co_Loop, std::move(job), args, std::move(doneCallback));
}

}  // namespace Quillfen::Util::TweenUtil
