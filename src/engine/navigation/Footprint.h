#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A patch of ground seen from above: a turned rectangle, grown all round by a radius. Its y is the world's z.
struct Footprint {
    Vec2 center;
    Vec2 halfSize;
    Vec2 axis{1.0f, 0.0f};  ///< The unit direction of the rectangle's own x.
    float radius = 0.0f;

    static Footprint Circle(Vec3 center, float radius) {
        return {.center = {center.x, center.z}, .halfSize = {}, .radius = radius};
    }
    static Footprint Box(Vec3 center, Vec3 size, float heading = 0.0f) {
        const Vec3 forward = Math::FromHeading(heading);
        return {.center = {center.x, center.z},
                .halfSize = glm::abs(Vec2(size.x, size.z)) * 0.5f,
                .axis = {forward.z, -forward.x}};
    }

    Footprint Grown(float margin) const { return {center, halfSize, axis, radius + margin}; }

    bool Contains(Vec2 point) const {
        const Vec2 offset = point - center;
        const Vec2 local(Math::Dot(offset, axis), offset.y * axis.x - offset.x * axis.y);
        return Math::SqrLength(glm::max(glm::abs(local) - halfSize, 0.0f)) <= radius * radius;
    }

    Rect Bounds() const {
        const Vec2 along = glm::abs(axis);
        const Vec2 reach = along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius;
        return {center - reach, center + reach};
    }

    bool operator==(const Footprint&) const = default;
};

}  // namespace Engine
