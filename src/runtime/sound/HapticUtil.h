#pragma once

#include "engine/core/Device.h"

namespace Zentoria::Common {

/// Vibrations, when the player wants them, and not so often that they blur.
class HapticUtil {
public:
    using Preset = Engine::Device::Haptic;

    /// `force` ignores how recent the last one was.
    static void Haptic(Preset type = Preset::Light, bool force = false);

private:
    static inline double _lastHapticAt = 0.0;
};

}  // namespace Zentoria::Common
