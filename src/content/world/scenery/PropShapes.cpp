/*
 * Builds the shapes of the props from a few primitives, which are moved, joined with + and
 * coloured. The order of the calls matters: paint covers all that has been joined so far, so parts
 * of different colours are painted before they are joined, and parts that share one gradient
 * after. Seeds make a shape come out the same each time.
 */
#include "content/world/scenery/PropShapes.h"

#include "engine/core/Random.h"

namespace Zentoria::Content::scenery {

using namespace kit::shapes;
using namespace kit::palette;

Shape Carved(const Shape& shape, Color color) {
    return shape.Flat().Gradient(Darker(color, 0.14f), Lighter(color, 0.1f)).Speckled(0.05f);
}

// Flat comes first, so that a face has one normal and gets one colour. With a `steepest` of 0.5,
// faces tilted less than 60 degrees from level get the cap.
Shape Capped(const Shape& shape, Color body, Color cap, float steepest) {
    return shape.Flat()
        .PaintFaces([=](const Shape::Vertex& at) { return at.normal.y > steepest ? cap : body; })
        .Speckled(0.05f);
}

// Raised by half its height to stand on the ground: a block 0.06 high goes up 0.03.
Shape Block(Vec3 size, Color color) {
    return Box(size).Paint(color).At(0, size.y / 2, 0);
}

// Four sides round a profile of three points make an octahedron about the origin.
Shape Bead(float radius, Color color) {
    return Lathe({{0, -radius}, {radius, 0}, {0, radius}}, 4).Paint(color);
}

Shape Tuft(Color root, Color tip, float height) {
    const Shape blade = Lathe({{0.075f, 0}, {0, height}}, 3).Gradient(root, tip);
    Shape tuft = blade.Scaled(1.2f) + blade.Turned(28, 0, 0).At(0, 0, 0.06f).Around(3);
    // Lit like the ground that it grows from.
    for (Shape::Vertex& vertex : tuft.vertices) {
        // Done last, as turning the blades would tilt the normals again.
        vertex.normal = Math::Up;
    }
    return tuft;
}

Shape Flowers(Color petals, Color heart, Color leaves) {
    // The heart lies 0.015 above the petals, or the two discs would flicker in one plane.
    const Shape head = Disc(0.13f, 5).Paint(petals) + Disc(0.055f, 4).Paint(heart).At(0, 0.015f, 0);
    return Tuft(leaves, leaves, 0.17f) + head.Turned(0, 0, 12).At(-0.1f, 0.24f, 0) +
           head.Scaled(0.8f).Turned(10, 30, -14).At(0.17f, 0.16f, 0.1f);
}

Shape Flakes(Color color, int seed) {
    Rng rng(seed);
    Shape flakes;
    for (int i = 0; i < 5; ++i) {
        const Vec2 at = rng.InsideUnitCircle() * 0.6f;
        const Shape flake = Disc(0.11f, 4).Scaled(0.6f, 1, 1).Paint(Lighter(color, rng.Range(0.0f, 0.3f)));
        // Just off the ground, for the same reason as the heart of a flower.
        flakes += flake.Turned(0, rng.Range(0.0f, 180.0f), 0).At(at.x, 0.005f, at.y);
    }
    return flakes;
}

Shape Pebbles(Color color) {
    // Starts 0.03 below the ground, which hides the open underside.
    const Shape pebble = Lathe({{0.14f, -0.03f}, {0.09f, 0.07f}, {0, 0.09f}}, 4).Roughened(0.02f).Flat().Paint(color);
    return pebble + pebble.Scaled(0.6f).Turned(0, 40, 0).At(0.25f, 0, 0.1f);
}

Shape Toadstools(Color cap, Color stem) {
    // The cap begins at 0.14 and the stem ends at 0.16, so the top of the stem is hidden inside.
    const Shape one = Lathe({{0.05f, 0}, {0.04f, 0.16f}}, 4).Paint(stem) +
                      Lathe({{0.14f, 0.14f}, {0.1f, 0.22f}, {0, 0.26f}}, 5).Gradient(cap, Lighter(cap, 0.3f));
    return one + one.Scaled(0.65f).Turned(0, 0, -15).At(0.19f, 0, -0.06f);
}

Shape Bones() {
    // At 0.2, the end of a shaft that is 0.4 long and centred.
    const Shape knob = Bead(0.07f, Bone).At(0.04f, 0.04f, 0.2f).Mirrored();
    return Block({0.07f, 0.06f, 0.4f}, Bone) + knob.Around(2);
}

Shape Crack(Color color, float width) {
    // The middle points are shifted sideways by 0.12, which puts a kink in the arm: a width of
    // 0.05 gives 0.07 and 0.17.
    const Shape arm = Patch({{-width, 0}, {0.12f - width, 0.25f}, {0, 0.62f}, {0.12f + width, 0.25f}, {width, -width}});
    return (arm + arm.Scaled(0.7f).Turned(0, 105, 0) + arm.Flipped().Turned(0, 215, 0)).Paint(color).At(0, 0.003f, 0);
}

// The second lump takes the next seed so as not to look like a small copy of the first. Both are
// coloured as one.
Shape Bush(Color leaves, int seed) {
    return Carved(Rock({0.62f, 0.52f, 0.6f}, seed).At(0, 0.28f, 0) +
                      Rock({0.42f, 0.36f, 0.42f}, seed + 1).At(0.52f, 0.16f, -0.15f),
                  leaves);
}

Shape Blooms(Color color) {
    const Shape bloom = Lathe({{0.11f, 0}, {0, 0.06f}}, 5).Paint(color);
    return bloom.Turned(45, 0, 0).At(0, 0.6f, 0.42f).Around(4) + bloom.At(0.05f, 0.78f, 0);
}

Shape Boulder(Color body, Color cap, int seed) {
    return Capped(
        Rock({0.62f, 0.48f, 0.5f}, seed).At(0, 0.18f, 0) + Rock(Vec3(0.27f), seed + 1).At(-0.55f, 0.06f, -0.25f), body,
        cap);
}

Shape Crystals(Color root, Color tip) {
    const Shape spike = Crystal(0.2f, 1.0f, 4).Gradient(root, tip).Speckled(0.06f);
    // The smaller spikes lean outwards and are sunk by 0.05, so that their tilted feet stay in the
    // ground.
    return spike + spike.Scaled(0.62f).Turned(30, 20, 0).At(0, -0.05f, 0.14f).Around(2);
}

Shape Pine(Color needles, Color rims, int tiers) {
    Shape pine = Lathe({{0.24f, 0}, {0.17f, 0.7f}}, 5).Flat().Paint(Leather);
    for (int tier = 0; tier < tiers; ++tier) {
        // With three tiers this is 0, 1/3 and 2/3, and the radii are 1.1, 0.85 and 0.6. It stays
        // below 1, so the top tier keeps some width.
        const float up = static_cast<float>(tier) / static_cast<float>(tiers);
        const float radius = 1.1f - 0.75f * up;
        const Shape boughs = Lathe({{radius, 0}, {0, 1.35f - 0.3f * up}}, 7).Flat().Gradient(rims, needles);
        // A tier starts 0.62 above the last, well below that one's tip, so no trunk shows between
        // them. The turn keeps their edges from lining up.
        pine += boughs.Speckled(0.05f, tier).Turned(0, 77.0f * up, 0).At(0, 0.5f + 0.62f * static_cast<float>(tier), 0);
    }
    return pine;
}

Shape Broadleaf(Color bark, Color leaves, Color top, int seed) {
    const Shape crown = Rock({1.15f, 0.85f, 1.1f}, seed, true).At(0, 2.1f, 0) +
                        Rock({0.7f, 0.55f, 0.7f}, seed + 1).At(0.8f, 1.6f, -0.3f);
    // The trunk is painted apart from the crown, whose two lumps share one gradient.
    return Lathe({{0.34f, 0}, {0.2f, 0.35f}, {0.16f, 1.6f}}, 5).Bent({0.15f, 0, 0}).Flat().Paint(bark) +
           crown.Flat().Gradient(leaves, top).Speckled(0.04f, seed);
}

Shape DeadTree(Color bark) {
    // The trunk starts 0.1 under the ground. Branches begin close to its middle line, as at 0.1
    // beside 0.15 for a height of 0.9, so their open ends are inside the wood.
    return Carved(Tube({{0, -0.1f, 0}, {0.15f, 0.9f, 0}, {-0.15f, 1.8f, 0.1f}, {0.25f, 2.9f, 0}}, 0.34f, 0, 5) +
                      Tube({{0.1f, 0.9f, 0}, {0.85f, 1.4f, 0.1f}, {0.9f, 2.2f, 0}}, 0.16f, 0, 4) +
                      Tube({{0, 1.3f, 0}, {-0.8f, 1.7f, -0.3f}, {-1.0f, 2.4f, -0.1f}}, 0.14f, 0, 4) +
                      Tube({{-0.1f, 1.8f, 0.1f}, {0, 2.1f, 0.7f}, {-0.3f, 2.6f, 0.8f}}, 0.1f, 0, 3),
                  bark);
}

Shape Skull() {
    const Shape horn = Tube({{0.22f, 0.3f, 0.05f}, {0.55f, 0.36f, 0.05f}, {0.6f, 0.7f, 0}}, 0.09f, 0, 4).Mirrored();
    const Shape head = Sphere(0.3f, 6).At(0, 0.22f, 0) + Box({0.28f, 0.2f, 0.36f}).At(0, 0.1f, -0.3f);
    // The eyes are added after the bone paint, which would cover them otherwise.
    return (head + horn).Flat().Paint(Bone) + Bead(0.095f, Ink).At(0.12f, 0.31f, -0.2f).Mirrored();
}

}  // namespace Zentoria::Content::scenery
