/*
 * Drops a vibration request that comes under 0.05 s after the last one played, unless forced.
 */
#include "runtime/sound/HapticUtil.h"

#include "Zentoria.h"
#include "runtime/sound/UserSettings.h"

namespace Zentoria::Common {

void HapticUtil::Haptic(Preset type, bool force) {
    constexpr double leastGapSeconds = 0.05;
    if ((force || Time::Now() - _lastHapticAt >= leastGapSeconds) && UserSettings::Common::Vibration()) {
        // Refused requests leave this time alone, so a steady stream cannot hold vibration off.
        _lastHapticAt = Time::Now();
        Device::Current().Vibrate(type);
    }
}

}  // namespace Zentoria::Common
