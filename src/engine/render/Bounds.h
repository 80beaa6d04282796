#pragma once

#include <bit>
#include <cstdint>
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
        // A column to a vector register: drawing asks this of every mesh in every frame.
        using Math::Lanes;
        using Bits = std::uint32_t __attribute__((vector_size(16)));
        const auto column = [&matrix](int index) { return Math::ToLanes(matrix[index]); };
        const auto magnitude = [](Lanes lanes) {
            return std::bit_cast<Lanes>(std::bit_cast<Bits>(lanes) & 0x7fffffffu);
        };

        const Vec3 center = Center();
        const Vec3 extents = Extents();
        const Lanes x = column(0);
        const Lanes y = column(1);
        const Lanes z = column(2);
        const Lanes middle = column(3) + x * center.x + y * center.y + z * center.z;
        const Lanes reach = magnitude(x) * extents.x + magnitude(y) * extents.y + magnitude(z) * extents.z;
        const Lanes low = middle - reach;
        const Lanes high = middle + reach;
        return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
    }
};

}  // namespace Engine
