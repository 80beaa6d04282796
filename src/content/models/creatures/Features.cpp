/*
 * Makes the small parts that creatures are assembled from: teeth, leaves, wings, weapons and
 * facial features. The free-standing ones are built at the origin, so a caller can scale and turn
 * them about their root or grip before moving them into place. Facial features instead take a
 * face's centre and radii and come back already positioned on it. Simple shapes are reused inside
 * the larger ones, so a change to the spike also alters crowns, clubs and ruffs.
 */
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {

Shape Spike(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {0, height}}, sides).Paint(color);
}

Shape Icicle(float radius, float height) {
    return Lathe({{radius * 0.7f, 0}, {radius, height * 0.55f}, {0, height}}, 4)
        .Flat()
        .Gradient(palette::Water, palette::Snow);
}

Shape Leaf(float halfWidth, float length, Color color, Color tip) {
    // Half of the outline, from root to tip. The ridge's peak is moved to mid-length because the
    // origin lies on the leaf's edge.
    const std::vector<Vec2> half{{0, 0}, {halfWidth, length * 0.42f}, {halfWidth * 0.8f, length * 0.76f}, {0, length}};
    return Facet(Symmetric(half), halfWidth * 0.5f, {0, length * 0.5f}).Gradient(color, tip);
}

Shape Ear(float halfWidth, float length, Color outside, Color inside) {
    const std::vector<Vec2> outline{{-halfWidth * 0.7f, 0},
                                    {halfWidth * 0.7f, 0},
                                    {halfWidth, length * 0.35f},
                                    {0, length},
                                    {-halfWidth, length * 0.35f}};
    // A patch lies flat, and the 90 degree turn below takes -z to +y, hence the negative lengths.
    // The extra 0.006 keeps the lining in front of the ear's surface, so the two do not flicker.
    const Shape hollow =
        Patch({{-halfWidth * 0.55f, -length * 0.25f}, {halfWidth * 0.55f, -length * 0.25f}, {0, -length * 0.78f}});
    return Extrude(outline, halfWidth * 0.5f).Paint(outside) +
           hollow.Turned(90, 0, 0).At(0, 0, halfWidth * 0.25f + 0.006f).Paint(inside);
}

Shape Blaze(float radius, float height, Color base, Color tip) {
    return Lathe({{0, 0}, {radius, height * 0.28f}, {radius * 0.55f, height * 0.62f}, {0, height}}, 5)
        .Bent({0, 0, -radius})
        .Gradient(base, tip);
}

Shape Crown(float radius, Color metal, Color jewel) {
    // All measures are for a crown of radius 1 and are scaled at the end. For a radius of 0.15,
    // the points reach about 0.17 above the base.
    const Shape point = Spike(0.36f, 0.8f, palette::Lighter(metal, 0.15f)).Turned(14, 0, 0).At(0, 0.38f, 0.76f).Flat();
    const Shape band = Lathe({{0.86f, 0}, {1, 0.48f}, {1, 0.48f}, {0, 0.48f}}, 8).Shade(metal);
    return (band + point.Around(5) + Sphere(0.22f, 4).Flat().Paint(jewel).At(0, 0.27f, 0.95f)).Scaled(radius);
}

Shape BatWing(float span, Color skin, Color bone) {
    // Drawn for a span of 1. The bone below repeats the outline's upper edge, so these points must
    // change in both places. Scaling by the span also thickens the skin and bone.
    const std::vector<Vec2> outline{{0, -0.16f},     {0.2f, -0.12f}, {0.36f, -0.32f}, {0.5f, -0.1f}, {0.72f, -0.26f},
                                    {0.76f, -0.02f}, {1, -0.06f},    {0.8f, 0.26f},   {0.48f, 0.4f}, {0, 0.08f}};
    return (Facet(outline, 0.07f, {0.48f, 0.15f})
                .Gradient(palette::Lighter(skin, 0.15f), palette::Darker(skin, 0.15f)) +
            Tube({{0, 0.08f, 0}, {0.48f, 0.4f, 0}, {0.8f, 0.26f, 0}, {1, -0.06f, 0}}, 0.06f, 0.02f, 3).Paint(bone))
        .Scaled(span);
}

Shape Ruff(float radius, const Shape& spike, float lean, int count) {
    // The spike is tilted before it moves out to the radius; the other order would swing it off
    // the ring. A lean of 0 stands upright, 90 lies flat and more than 90 points down.
    return spike.Turned(lean, 0, 0).At(0, 0, radius).Around(count);
}

Shape Horns(const Face& face, float length, float radius, Color color) {
    // The factors form a vector about 0.88 long, less than 1, so the root lies inside the face and
    // the open end of the horn is hidden.
    const Vec3 root = face.center + face.radii * Vec3(0.62f, 0.62f, 0.1f);
    return Tube(Bow(root, root + Vec3(0.8f, 0.2f, 0) * length, root + Vec3(0.55f, 1, 0.1f) * length, 3), radius, 0, 5)
        .Gradient(palette::Darker(color, 0.2f), palette::Lighter(color, 0.25f))
        .Mirrored();
}

Shape GlowingEyes(const Face& face, float size, Color glow, float pitch, float spread) {
    // The dark copy is 1.35 times as large and lies 0.008 deeper than the light, so it shows as a
    // rim and the layers do not fight for the same depth.
    const Shape slit = Patch({{-1, 0.1f}, {1.1f, -0.8f}, {1.1f, 0.3f}, {0.4f, 0.85f}, {-0.6f, 0.75f}}).Scaled(size);
    const Shape eye =
        slit.Scaled(1.35f).Paint(palette::Ink).At(0, 0.012f, -size * 0.05f) + slit.Paint(glow).At(0, 0.02f, 0);
    return face.Stick(eye, spread, pitch).Mirrored();
}

Shape Grin(const Face& face, float pitch, float halfWidth, float gape, Color color) {
    constexpr int Steps = 8;
    const auto place = [&](float yaw, float up) {
        // Scaling the direction by the radii fits the grin to an uneven head; the factor 1.025
        // keeps it just off the skin.
        return face.center + Math::Euler(-up, yaw, 0.0f) * Math::Forward * face.radii * 1.025f;
    };
    Shape grin;
    for (int step = 0; step <= Steps; ++step) {
        // Runs from -1 to 1 across the mouth. With pitch -18 and gape 20, the middle spans -18 to
        // -38, while the corners close at -8. Odd columns drop both edges by 7.6 degrees, which
        // makes the teeth.
        const float across = 2.0f * static_cast<float>(step) / Steps - 1;
        const float open = gape * (1 - across * across);
        const float top = pitch + gape * 0.5f * across * across - (step % 2 == 0 ? 0 : gape * 0.38f);
        const std::uint32_t upper = grin.AddVertex(place(across * halfWidth, top), color);
        grin.AddVertex(place(across * halfWidth, top - open), color);
        if (step > 0) {
            // Relies on each column adding its upper vertex and then its lower one, so the
            // previous pair is at upper - 2 and upper - 1.
            grin.AddQuad(upper - 2, upper - 1, upper + 1, upper);
        }
    }
    grin.ComputeNormals();
    return grin;
}

Shape Club(Color color, Color studs) {
    // At 0.43 the club is about 0.114 thick in radius, so studs that start at 0.09 have their open
    // bases buried.
    return Lathe({{0, -0.12f}, {0.04f, -0.1f}, {0.05f, 0.15f}, {0.125f, 0.48f}, {0, 0.6f}}, 6).Shade(color) +
           Ruff(0.09f, Spike(0.045f, 0.13f, studs, 3), 80, 4).At(0, 0.43f, 0);
}

Shape Sword(float length, Color blade, Color guard) {
    // The blade starts at 0.08, exactly where the guard's box begins, so the guard covers its
    // blunt root.
    return Facet(Symmetric({{0, 0.08f}, {0.06f, 0.1f}, {0.095f, length * 0.78f}, {0, length}}), 0.06f,
                 {0, length * 0.6f})
               .Shade(blade) +
           Box({0.3f, 0.06f, 0.08f}).At(0, 0.11f, 0).Paint(guard);
}

Shape Axe(Color blade, bool isDouble) {
    // The bit's inner edge is on the axis, inside the shaft, so mirroring gives a second bit
    // without a gap.
    const Shape bit = Facet({{0, -0.07f}, {0.24f, -0.2f}, {0.33f, 0}, {0.24f, 0.2f}, {0, 0.07f}}, 0.09f, {0.08f, 0})
                          .Gradient(palette::Darker(blade, 0.35f), blade, Math::Right)
                          .At(0, 0.52f, 0);
    return Rod({0, -0.15f, 0}, {0, 0.7f, 0}, 0.035f, 4).Paint(palette::Leather) + (isDouble ? bit.Mirrored() : bit);
}

Shape Pole(Color shaft, const Shape& head) {
    // The head starts 0.02 below the shaft's end, so the two overlap.
    return Rod({0, -0.3f, 0}, {0, 0.8f, 0}, 0.032f, 4).Paint(shaft) + head.At(0, 0.78f, 0);
}

Shape Shield(Color field, Color rim) {
    const std::vector<Vec2> outline = Symmetric({{0, -0.3f}, {0.2f, -0.08f}, {0.21f, 0.19f}, {0, 0.25f}});
    return Facet(outline, 0.08f).Paint(rim) + Facet(outline, 0.16f).Scaled(0.72f).At(0, 0, 0.025f).Paint(field);
}

}  // namespace Zentoria::Content::Creatures
