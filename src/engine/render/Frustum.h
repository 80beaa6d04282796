#pragma once

#include <array>

#include "engine/render/Bounds.h"
#include "engine/render/Viewpoint.h"

namespace Engine {

/// The space that a viewpoint sees. Its tests err on the side of "visible".
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Viewpoint& viewpoint);

    /// Whether the box is seen anywhere on its way along `sweep`, as its shadow would be.
    bool Sees(const Bounds& bounds, Vec3 sweep = {}) const;

private:
    Vec3 _origin;
    std::array<Vec4, 6> _planes;  ///< Facing inward, relative to the origin.
};

}  // namespace Engine
