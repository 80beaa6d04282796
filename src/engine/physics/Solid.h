#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class TriangleSoup;

/// An axis-aligned box of the world.
struct Extent {
    Vec3 min;
    Vec3 max;

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    bool Contains(const Extent& other) const {
        return min.x <= other.min.x && other.max.x <= max.x && min.z <= other.min.z && other.max.z <= max.z &&
               min.y <= other.min.y && other.max.y <= max.y;
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    /// With all that it passes on that way.
    Extent Swept(Vec3 way) const { return {glm::min(min, min + way), glm::max(max, max + way)}; }
};

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance;
    Vec3 normal;
};

/// A collider's shape in the world: a box grown all round by a radius. The box of a sphere is a point, that of a
/// capsule an upright line, and that of a mesh its bounds.
struct Solid {
    enum class Kind { Sphere, Capsule, Box, Mesh };

    Vec3 center;
    float radius = 0.0f;
    Kind kind = Kind::Sphere;
    Vec3 halfSize;
    Quat rotation = Math::Identity;
    const TriangleSoup* triangles = nullptr;

    Extent Bounds() const {
        const Vec3 reach = kind == Kind::Sphere ? Vec3(radius) : BoxReach() + radius;
        return {center - reach, center + reach};
    }
    /// Half its size where it is thinnest.
    float Thickness() const { return radius + std::min(halfSize.x, std::min(halfSize.y, halfSize.z)); }

    bool Touches(const Solid& other) const {
        if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
            const float reach = radius + other.radius;
            return Math::SqrDistance(center, other.center) <= reach * reach;
        }
        return TouchesAnyKind(other);
    }
    /// It has just come along `way` to where it is: the share of that way, 0..1, at which it first touched.
    std::optional<float> FirstTouch(Vec3 way, const Solid& other) const;

    /// `direction` is a unit vector. Nothing is hit from inside.
    std::optional<SurfaceHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    Vec3 BoxReach() const;
    Vec3 ClosestPointOfBox(Vec3 point) const;
    bool TouchesAnyKind(const Solid& other) const;
};

}  // namespace Engine
