#pragma once

#include "Zentoria.h"

namespace Zentoria::Content {

/// From a workshop to the middle of its trees or rocks. They lie beyond its upgrade range, because an upgrade destroys
/// them, and a hunter at work on one would never learn that it is gone.
inline constexpr Vec3 NatureAreaOffset{0.0f, 0.0f, 6.6f};

/// The lumber mill and the quarry, with their workers, trees and rocks.
void RegisterWorkshops();

}  // namespace Zentoria::Content
