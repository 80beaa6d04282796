#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A point of the navigation mesh and the polygon that holds it, which is good for one revision of the mesh.
struct NavSpot {
    Vec3 point;
    std::uint32_t polygon = 0;
};

}  // namespace Engine
