#pragma once

#include <array>
#include <cstdint>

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
    /// Four planes side by side.
    using Lanes = Math::Lanes;

    /// The planes' parts, four to a vector. A spare lane is a plane that everything stands in front of.
    struct Quartet {
        Lanes x{};
        Lanes y{};
        Lanes z{};
        Lanes w{1.0f, 1.0f, 1.0f, 1.0f};
    };

    Vec3 _origin{};
    std::array<Vec4, 6> _planes{};  ///< Facing inward, relative to the origin.
    /// The same planes, for the test of a box's centre, which settles nearly every box that drawing asks about.
    std::array<Quartet, 2> _quartets{};
};

}  // namespace Engine
