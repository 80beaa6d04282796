/*
 * Delays a callback with a small routine on the app's host, so the caller needs no component.
 */
#include "foundation/flow/CoroutineHelper.h"

#include "foundation/Host.h"
#include "foundation/flow/CoroutineUtil.h"

namespace Quillfen::Util::CoroutineHelper {

void WaitAndAction(float waitTime, Callback<> action) {
    Host::StartRoutine(CO_WaitAndAction(waitTime, std::move(action)));
}

// Taking the action by value keeps it alive while the routine is suspended.
Routine CO_WaitAndAction(float waitTime, Callback<> action) {
    co_await CoroutineUtil::WaitForSeconds(waitTime);
    action();
}

}  // namespace Quillfen::Util::CoroutineHelper
