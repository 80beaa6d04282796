#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = Center();
        const Vec3 extents = Extents();
        const Vec3 x(matrix[0]);
        const Vec3 y(matrix[1]);
        const Vec3 z(matrix[2]);
        return Around(Vec3(matrix[3]) + x * center.x + y * center.y + z * center.z,
                      glm::abs(x) * extents.x + glm::abs(y) * extents.y + glm::abs(z) * extents.z);
    }
};

}  // namespace Engine
