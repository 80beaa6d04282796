#pragma once

#include "meta/tutorial/E_TutoProgress.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"

namespace Zentoria::Tutorial {

/// Has the camera show the place of a tutorial step, with the game held still until it is back.
inline void FocusOnStep(E_TutoProgress step, Node& place, Callback<> onStart = {}) {
    constexpr int keyOffset = 600;
    constexpr float dwellSeconds = 1.0f;
    constexpr float longestStopSeconds = 5.0f;
    const auto start = [onStart = std::move(onStart)] {
        onStart();
        TimeManager::StartStopMotion(longestStopSeconds);
    };
    CameraManager::ReserveFocusCamera(Enum::ToInt(step) + keyOffset, &place, dwellSeconds, start, {},
                                      &TimeManager::EndStopMotion);
}

}  // namespace Zentoria::Tutorial
