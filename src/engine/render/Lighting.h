#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// A sun and a sky. With the defaults, level ground in the sun shows just about its own colour.
struct Lighting {
    Vec3 sunDirection{0.52f, -0.80f, 0.30f};  ///< The way its light travels.
    Color sunColor{0.40f, 0.33f, 0.20f};
    Color skyColor{0.66f, 0.71f, 0.82f};     ///< Falls from above, also into shadows.
    Color groundColor{0.60f, 0.58f, 0.62f};  ///< Comes back from below.
    float shadowStrength = 1.0f;             ///< 0 switches shadows off.
    Color outlineColor = Color::Hex(0x232842);

    /// The light of the world. A stage sets it when it is built.
    static Lighting& Current();
};

}  // namespace Engine
