#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util::CoroutineHelper {

/// Calls the action after that many seconds of scaled time, from the app's routine host.
void WaitAndAction(float waitTime, Callback<> action);
Routine CO_WaitAndAction(float waitTime, Callback<> action);

}  // namespace Quillfen::Util::CoroutineHelper
