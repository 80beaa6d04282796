#pragma once

#include "content/kit/Shapes.h"

namespace Zentoria::Content::kit {

struct EyeStyle {
    float size = 0.07f;    ///< Half the width of one eye.
    float spread = 24.0f;  ///< Degrees to each side.
    float pitch = 0.0f;    ///< Degrees up. The camera looks down, so eyes read best at or above the equator.
    float tall = 1.3f;     ///< Height over width.
    float frown = 0.0f;    ///< Degrees by which brows slant: positive is angry, 0 has no brows.
    Color color = palette::Ink;
    std::optional<Color> iris;  ///< A glow in the lower half.
    bool hasWhites = false;     ///< For dark faces.
};

/// An ellipsoid, such as a head, and the features that can be stuck on it. Places on it are degrees to the right of its
/// front and degrees above its equator.
///
///     const Face face{.center = {0, 1, 0}, .radii = Vec3(0.4f)};
///     model.Add("Head", face.Ball().Shade(palette::Skin) + face.Eyes({.frown = 20}) + face.Smile(-20, 0.08f));
struct Face {
    Vec3 center;
    Vec3 radii;

    Shape Ball(int sides = 12) const;
    /// Stands a shape on the surface: its up points outward and its +z down along the surface.
    Shape Stick(const Shape& shape, float yaw, float pitch) const;
    /// A thin oval patch of that half width and half height (8 triangles).
    Shape Spot(Vec2 size, Color color, float yaw, float pitch) const;

    /// A pair, with glints (about 60 triangles).
    Shape Eyes(const EyeStyle& style = {}) const;
    Shape Cheeks(float yaw, float pitch, float size, Color color = palette::Blush) const;
    /// A thin curve of that half width; a negative `curve` sulks.
    Shape Smile(float pitch, float size, float curve = 1.0f) const;
    /// An open mouth of that half width, with a tongue or with fangs.
    Shape Mouth(float pitch, float size, bool hasFangs = false) const;
};

}  // namespace Zentoria::Content::kit
