#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A place to look from and a lens. It looks along its +z.
struct Viewpoint {
    Vec3 position;
    Quat rotation = Math::Identity;
    float fieldOfView = 60.0f;      ///< From bottom to top.
    float orthographicSize = 0.0f;  ///< Half the height of the view; 0 for perspective.
    float nearClip = 0.3f;
    float farClip = 300.0f;
    float aspect = 1.0f;  ///< Width over height.

    bool IsOrthographic() const { return orthographicSize > 0.0f; }
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfSizeAt(float depth) const;
    /// From an offset to `position` to clip space. Leaving the position out keeps far-off places precise.
    Mat4 RelativeToClip() const;

    /// x and y run 0..1 over the picture from the lower left; z is the distance ahead, negative behind.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
};

}  // namespace Engine
