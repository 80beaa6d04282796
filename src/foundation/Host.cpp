/*
 * Keeps two settings for the whole process and starts routines on the registered host.
 */
#include "foundation/Host.h"

namespace Quillfen::Util::Host {

namespace {

// Both are initialised at compile time, so they are usable during static initialisation.
constinit Ref<Component> routineHost;
constinit bool isDevBuild = false;

}  // namespace

void SetRoutineHost(Component* host) {
    routineHost = host;
}

RoutineHandle StartRoutine(Routine routine) {
    if (!routineHost) {
        Log::Error("[Host.StartRoutine] The app has no routine host.");
        // The caller gets an empty handle.
        return {};
    }
    return routineHost->StartRoutine(std::move(routine));
}

bool IsDev() {
    return isDevBuild;
}

void SetDev(bool isDev) {
    isDevBuild = isDev;
}

}  // namespace Quillfen::Util::Host
