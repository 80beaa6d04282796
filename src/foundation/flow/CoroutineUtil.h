#pragma once

#include <functional>

#include "foundation/Quillfen.h"

/// Waits as routines of their own: `co_await CoroutineUtil::WaitForSeconds(0.5);`. Each is tested in its first step, so
/// a wait of 0 seconds costs no frame (`Engine::WaitSeconds` always takes one). Times count from that first step.
namespace Quillfen::Util::CoroutineUtil {

/// An empty one is ignored.
using Predicate = std::function<bool()>;

Routine WaitForSeconds(double sec);
Routine WaitForSecondsUnscaled(double sec);
Routine WaitForSecondsRealtime(double sec);

Routine WaitUntil(Predicate predicate);
Routine WaitWhile(Predicate predicate);

// "Or" ends with the first of the two, "And" needs both. The predicate is not asked when the clock alone decides.
Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
Routine WaitForSecondsAndWhile(double sec, Predicate predicate);

Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

}  // namespace Quillfen::Util::CoroutineUtil
