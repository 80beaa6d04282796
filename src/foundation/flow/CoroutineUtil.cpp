/*
 * Builds every wait from one routine, `Co_Wait`, which folds a clock, a duration and an optional
 * predicate into a single condition for the engine to test. The public functions only choose the
 * clock, how the two parts join and which answer of the predicate ends the wait.
 */
#include "foundation/flow/CoroutineUtil.h"

namespace Quillfen::Util::CoroutineUtil {

namespace {

enum class Join { Or, And };
enum class Ends { WhenTrue, WhenFalse };

// The parameters are taken by value and live in the routine's frame, so the references captured by
// `isOver` stay valid while it is suspended.
Routine Co_Wait(Clock clock, double sec, Join join = Join::Or, Predicate predicate = {}, Ends ends = Ends::WhenTrue) {
    const double secDone = Time::Now(clock) + sec;
    const auto isOver = [&] {
        // Written as a negation so that a duration that is not a number ends the wait instead of
        // holding it for good.
        const bool timeIsUp = !(Time::Now(clock) < secDone);
        // Take 2 seconds. After 1 second, "Or" asks the predicate while "And" simply goes on.
        // After 2 seconds, "Or" is over while "And" asks the predicate.
        const bool clockDecides = !predicate || timeIsUp == (join == Join::Or);
        return clockDecides ? timeIsUp : predicate() == (ends == Ends::WhenTrue);
    };
    co_await Engine::WaitUntil(isOver);
}

}  // namespace

Routine WaitForSeconds(double sec) {
    return Co_Wait(Clock::Scaled, sec);
}

Routine WaitForSecondsUnscaled(double sec) {
    return Co_Wait(Clock::Unscaled, sec);
}

Routine WaitForSecondsRealtime(double sec) {
    return Co_Wait(Clock::Real, sec);
}

Routine WaitUntil(Predicate predicate) {
    // Zero seconds are up at the first test, so with `And` the predicate alone decides. `Or` would
    // end the wait at once.
    return Co_Wait(Clock::Scaled, 0.0, Join::And, std::move(predicate), Ends::WhenTrue);
}

Routine WaitWhile(Predicate predicate) {
    return Co_Wait(Clock::Scaled, 0.0, Join::And, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Scaled, sec, Join::Or, std::move(predicate), Ends::WhenTrue);
}

Routine WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Scaled, sec, Join::And, std::move(predicate), Ends::WhenTrue);
}

Routine WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return Co_Wait(Clock::Scaled, sec, Join::Or, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsAndWhile(double sec, Predicate predicate) {
    // The predicate is first asked when the time is up, so a false answer before then goes
    // unnoticed.
    return Co_Wait(Clock::Scaled, sec, Join::And, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Unscaled, sec, Join::Or, std::move(predicate), Ends::WhenTrue);
}

Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Unscaled, sec, Join::And, std::move(predicate), Ends::WhenTrue);
}

Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return Co_Wait(Clock::Unscaled, sec, Join::Or, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return Co_Wait(Clock::Unscaled, sec, Join::And, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Real, sec, Join::Or, std::move(predicate), Ends::WhenTrue);
}

// A condition that holds only for a moment before the time is up does not count. It must hold at a
// test after that.
Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return Co_Wait(Clock::Real, sec, Join::And, std::move(predicate), Ends::WhenTrue);
}

Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return Co_Wait(Clock::Real, sec, Join::Or, std::move(predicate), Ends::WhenFalse);
}

Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return Co_Wait(Clock::Real, sec, Join::And, std::move(predicate), Ends::WhenFalse);
}

}  // namespace Quillfen::Util::CoroutineUtil
