/*
 * Builds facial features as small shapes lying flat around the origin, with +y for outward and +z
 * for down the face, and then places them on an ellipsoid. Each feature gets there through
 * `Stick`, so a new one needs only that flat layout. Patches within a feature are kept apart by
 * their height in y, which has to grow with each patch laid on top.
 */
#include "content/kit/Face.h"

namespace Zentoria::Content::kit {
namespace {

using namespace shapes;

/// Keeps one patch clear of the one below.
constexpr float Layer = 0.006f;
constexpr Color Throat = Color::Hex(0x5a2238);

/// A low cone that is lit as if it were flat, so that it looks painted on.
Shape Oval(Vec2 size, Color color, int sides = 8) {
    Shape oval = Dome({size.x, 0.15f * std::max(size.x, size.y), size.y}, sides, 1).Paint(color);
    for (Shape::Vertex& vertex : oval.vertices) {
        vertex.normal = Math::Up;
    }
    return oval;
}

}  // namespace

Shape Face::Ball(int sides) const {
    return Ellipsoid(radii, sides).At(center);
}

// `way * radii` is the point on the surface and `way / radii` runs along the normal there. At way
// (0, 0.7, 0.7) on radii (1, 2, 1) the point is (0, 1.4, 0.7), but the normal points along (0,
// 0.35, 0.7). No radius may be zero.
Shape Face::Stick(const Shape& shape, float yaw, float pitch) const {
    const Vec3 way = Math::Euler(-pitch, yaw, 0.0f) * Math::Forward;
    const Quat outward = Math::LookRotation(way / radii) * Math::Euler(90.0f, 0.0f, 0.0f);
    return shape.Turned(outward).At(center + way * radii);
}

Shape Face::Spot(Vec2 size, Color color, float yaw, float pitch) const {
    return Stick(Oval(size, color), yaw, pitch);
}

Shape Face::Eyes(const EyeStyle& style) const {
    const Vec2 size(style.size, style.size * style.tall);
    const float top = 0.15f * size.y + Layer;
    Shape both;
    for (const float side : {-1.0f, 1.0f}) {
        Shape eye = Oval(size, style.color, 10).At(0.0f, Layer, 0.0f);
        if (style.hasWhites) {
            eye = Oval(size * 1.45f, palette::White, 10) + eye.At(-side * size.x * 0.15f, top * 0.6f, 0.0f);
        }
        // The peak of the dark oval, which whites have raised by another 0.6 of `top`. What is
        // laid on the eye is placed relative to it.
        const float lift = style.hasWhites ? top * 1.6f : top;
        if (style.iris) {
            eye += Oval(size * Vec2(0.6f, 0.36f), *style.iris, 6).At(0.0f, lift * 0.8f, size.y * 0.46f);
        }
        // Both glints are on the side of the sun.
        eye += Oval(Vec2(size.x * 0.42f), palette::White, 6).At(size.x * 0.28f, lift, -size.y * 0.38f);
        if (style.frown != 0.0f) {
            // The turn changes sign with the side, so that a positive frown lowers the inner end
            // of both brows.
            eye += Oval({size.x * 1.45f, size.x * 0.4f}, style.color, 6)
                       .Turned(0.0f, side * style.frown, 0.0f)
                       .At(0.0f, lift * 0.5f, -size.y * (style.hasWhites ? 1.45f : 1.25f));
        }
        both += Stick(eye, side * style.spread, style.pitch);
    }
    return both;
}

Shape Face::Cheeks(float yaw, float pitch, float size, Color color) const {
    const Vec2 oval(size, size * 0.62f);
    return Spot(oval, color, yaw, pitch) + Spot(oval, color, -yaw, pitch);
}

Shape Face::Smile(float pitch, float size, float curve) const {
    const Shape line = Band(size * 0.75f, size * 1.2f, 5, 130.0f).At(0.0f, Layer, -size * 0.8f);
    // Scaling comes after the shift, so a negative `curve` flips the line about the spot where it
    // is stuck, not about the centre of the band.
    return Stick(line.Scaled(1.0f, 1.0f, curve).Paint(Throat), 0.0f, pitch);
}

Shape Face::Mouth(float pitch, float size, bool hasFangs) const {
    Shape mouth = Band(0.0f, size, 6, 180.0f).Paint(Throat).At(0.0f, Layer, 0.0f);
    if (hasFangs) {
        mouth +=
            Patch({{0.25f, 0.0f}, {0.8f, 0.0f}, {0.5f, 0.6f}}).Scaled(size).At(0.0f, 2.0f * Layer, 0.0f).Mirrored();
    } else {
        mouth += Oval(Vec2(0.55f, 0.3f) * size, palette::Blush, 6).At(0.0f, 2.0f * Layer, size * 0.62f);
    }
    return Stick(mouth, 0.0f, pitch);
}

}  // namespace Zentoria::Content::kit
