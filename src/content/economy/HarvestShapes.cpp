/*
 * Builds, purely from code, the meshes of trees, rocks and grass for each number of hit points,
 * and of what lies beside them after the last one goes. Each public function takes the row of
 * `Looks` at `stage - 1`, then assembles painted primitives whose number or size follows `hp`. A
 * tree gets its crown from the function its row points to, while rocks and their fragments share
 * `Lump`. Nothing checks the arguments: `stage` must lie in 1 to 6 and `hp` in the range of its
 * function, because trees and grass index arrays with it.
 */
#include "content/economy/HarvestShapes.h"

#include <array>

#include "content/kit/Shapes.h"

namespace Zentoria::Content {

namespace {

using namespace kit::shapes;
using kit::Shape;
namespace palette = kit::palette;

/// A tree loses its crown in three parts, the last one first.
using Crown = std::array<Shape, 3>;

struct Look {
    Color bark;
    Color leaves;
    // Its use depends on the crown: hanging fruit, nuts or lanterns, the second cone of each fir
    // tier, the upward faces of a cloud, or the second colour of a flame's gradient.
    Color fruit;
    // Called without a null check for every tree with 2 or more hit points, so each row has to set
    // it.
    Crown (*crown)(const Look&) = nullptr;
    Color stone;
    Color stoneTop;  ///< Moss, snow or ash on what faces up.
    Color ore;
    Color blades;
    Color blooms;
};

Shape Leafy(const Shape& shape, Color leaves, int seed = 0) {
    return shape.Flat().Gradient(palette::Darker(leaves, 0.15f), palette::Lighter(leaves, 0.15f)).Speckled(0.05f, seed);
}

// A face gets `cap` when its normal's y exceeds `steepest`, so a higher value means a smaller cap:
// 0.72 covers faces tilted up to about 44 degrees, 0.88 only those up to about 28.
Shape Capped(const Shape& shape, Color body, Color cap, float steepest) {
    return shape.Flat()
        .PaintFaces([=](const Shape::Vertex& at) { return at.normal.y > steepest ? cap : body; })
        .Speckled(0.07f);
}

Crown RoundCrown(const Look& look) {
    const auto lump = [&](float radius, Vec3 at, int seed) {
        const Shape fruit =
            Lathe({{0, -0.13f}, {0.13f, 0}, {0, 0.13f}}, 4).Paint(look.fruit).At(0, 0.3f * radius, 0.84f * radius);
        return (Leafy(Rock({radius, radius * 0.88f, radius}, seed), look.leaves, seed) +
                fruit.Around(3).Turned(0, 40.0f * at.y, 0))
            .At(at);
    };
    // The order matters: the last part is lost first, so the highest lump goes before the two that
    // carry it.
    return {lump(0.8f, {-0.35f, 1.6f, 0.1f}, 1), lump(0.78f, {0.45f, 1.7f, -0.1f}, 2),
            lump(0.8f, {0, 2.35f, 0.05f}, 3)};
}

Crown PalmCrown(const Look& look) {
    const Shape frond = Leafy(
        Facet(Symmetric({{0, 0}, {0.3f, 0.7f}, {0, 1.45f}}), 0.14f, {0, 0.7f}).Turned(90, 0, 0).Warped([](Vec3 at) {
            // Arches the frond along its length: the lift is 0 at the base, peaks at about 0.25
            // near z = 0.59, and ends about 0.28 below the base at the tip, z = 1.45.
            return at + Math::Up * (at.z * (0.85f - 0.72f * at.z));
        }),
        look.leaves);
    const Shape neck = Drum(0.2f, 0.15f, 0.45f, 6).Flat().Paint(look.bark).Repeated(2, Math::Up * 0.42f).At(0, 1.3f, 0);
    const Shape nuts = Rock(Vec3(0.17f)).Paint(look.fruit).At(0, 1.98f, 0.22f).Around(2);
    // The neck belongs to the first part because the others rest on it. The second ring is turned
    // by 60 degrees to fill the gaps of the first, which has a frond every 120.
    return {neck + frond.Around(3).At(0, 2.1f, 0), frond.Around(3).Turned(0, 60, 0).At(0, 2.15f, 0) + nuts,
            frond.Scaled(0.7f).Turned(-32, 30, 0).Around(3).At(0, 2.15f, 0)};
}

Crown WitchCrown(const Look& look) {
    const auto tier = [&](float radius, float height, float level, float lean) {
        const Shape lantern =
            Lathe({{0, -0.16f}, {0.1f, 0}, {0, 0.16f}}, 4).Paint(look.fruit).At(0, -0.1f, radius * 0.9f);
        const Shape hat = Lathe({{0, 0.1f}, {radius, 0}, {radius * 0.45f, height * 0.42f}, {0, height}}, 6);
        return (Leafy(hat.Bent({lean, 0, 0}), look.leaves) + lantern.Around(2).Turned(0, level * 100.0f, 0))
            .At(0, level, 0);
    };
    return {tier(1.05f, 1.1f, 1.15f, -0.15f), tier(0.82f, 1.0f, 1.7f, 0.15f), tier(0.58f, 1.1f, 2.2f, -0.45f)};
}

Crown FirCrown(const Look& look) {
    const auto tier = [&](float radius, float level) {
        const float height = radius * 0.6f + 0.5f;
        // The inner cone starts at 0.36 of the height, where the outer one has narrowed to 0.64 of
        // its radius. At 0.72 it sticks out there, and its tip ends at 1.04 of the height, so it
        // shows all the way up.
        return (Leafy(Cone(radius, height, 7), look.leaves) +
                Cone(radius * 0.72f, height * 0.68f, 7).Flat().Paint(look.fruit).At(0, height * 0.36f, 0))
            .Turned(0, level * 50.0f, 0)
            .At(0, level, 0);
    };
    return {tier(1.05f, 0.85f), tier(0.82f, 1.5f), tier(0.56f, 2.1f)};
}

Crown CloudCrown(const Look& look) {
    const auto bough = [&](float radius, Vec3 at, int seed) {
        // Each bough brings its own branch from the trunk, so that branch and foliage vanish
        // together when the part is lost.
        return Rod({0, 1.1f, 0}, at, 0.09f, 4).Paint(look.bark) +
               Capped(Rock({radius, radius * 0.58f, radius}, seed), look.leaves, look.fruit, 0.88f).At(at);
    };
    return {bough(0.78f, {-0.5f, 1.55f, 0.1f}, 4), bough(0.72f, {0.58f, 1.85f, -0.1f}, 5),
            bough(0.85f, {-0.05f, 2.4f, 0}, 6)};
}

Crown EmberCrown(const Look& look) {
    const auto torch = [&](float radius, Vec3 at) {
        const Shape flame =
            Lathe({{0, -0.5f}, {0.9f, 0.1f}, {0.6f, 0.9f}, {0, 1.9f}}, 5).Scaled(radius).Bent({0.15f, 0, 0});
        return Rod({0, 1.0f, 0}, at, 0.1f, 4).Paint(look.bark) + flame.Flat().Gradient(look.leaves, look.fruit).At(at);
    };
    return {torch(0.52f, {-0.55f, 1.45f, 0.1f}), torch(0.48f, {0.6f, 1.6f, -0.1f}), torch(0.6f, {0, 2.05f, 0.05f})};
}

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// One row per stage, in order. The assertion below ties their number to `StageLooks`, over which
// the models are registered.
constexpr auto Looks = std::to_array<Look>({
    {palette::Wood, Hex(0x62c93f), palette::Danger, RoundCrown, palette::Stone, Hex(0xb9c3d4), palette::Steel,
     Hex(0xb4dd3f), palette::Flame},
    {Hex(0xc08a4e), Hex(0x4fbf62), palette::Leather, PalmCrown, Hex(0xc9764a), Hex(0xe8a468), palette::Gold,
     Hex(0x9fb545), palette::Fire},
    {Hex(0x6d5470), Hex(0x9466e0), Hex(0xb6ff6a), WitchCrown, Hex(0x7d7ca6), Hex(0x9c9cc4), Hex(0x7dffb0),
     Hex(0x4fc9b0), Hex(0xe3b8ff)},
    {Hex(0x8a5a3c), Hex(0x2f9e8a), palette::Snow, FirCrown, Hex(0x7f93b8), palette::Snow, Hex(0x6fd0ff), Hex(0x6fc3d8),
     palette::White},
    {Hex(0x7d4a3e), Hex(0xff86bb), Hex(0xffc4de), CloudCrown, Hex(0xc6c1d6), Hex(0x93d66a), Hex(0xff7fc0),
     Hex(0x8fdc5a), Hex(0xff6fae)},
    {Hex(0x3b3040), Hex(0xe83a26), palette::Flame, EmberCrown, Hex(0x655b76), Hex(0x8a8099), palette::Lava,
     Hex(0xc9503a), palette::Flame},
});
static_assert(Looks.size() == StageLooks);

/// With a fresh cut on top.
Shape Trunk(const Look& look, float height) {
    // A short trunk is the lower end of the same taper: at 1.35 the top radius is 0.19, at the
    // stump's 0.28 it is about 0.25. `height` must stay above 0.16, where the flare of the root
    // ends.
    const float top = Math::Lerp(0.27f, 0.19f, height / 1.35f);
    return Lathe({{0.4f, 0}, {0.28f, 0.16f}, {top, height}, {0, height}}, 6).Flat().Paint(look.bark).Speckled(0.07f) +
           Disc(top * 0.82f, 6).Paint(palette::CutWood).At(0, height + 0.005f, 0);
}

}  // namespace

Shape TreeShape(int stage, int hp) {
    const Look& look = Looks[stage - 1];
    if (hp == 0) {
        return Trunk(look, 0.28f);
    }
    Shape tree = Trunk(look, 1.35f);
    if (hp == 1) {
        return tree + Rod({0, 0.7f, 0}, {0.48f, 1.1f, 0}, 0.08f, 4).Paint(look.bark).Flat();
    }
    const Crown crown = look.crown(look);
    // With 4 hit points all three parts are added, with 3 two, with 2 one. More than 4 would read
    // past the end of the crown.
    for (int part = 0; part < hp - 1; ++part) {
        tree += crown[part];
    }
    return tree;
}

Shape Lump(const Look& look, int stage, float radius, float heading, float distance) {
    // Seeding with stage and heading gives the lumps of one rock different forms but the same ones
    // each time: stage 2 at heading 40 uses seed 42.
    const Shape rock = Rock({radius, radius * 0.85f, radius * 0.95f}, stage + Math::RoundToInt(heading));
    return Capped(rock, look.stone, look.stoneTop, 0.72f)
        .At(Math::FromHeading(heading) * distance + Math::Up * (radius * 0.4f));
}

Shape RockShape(int stage, int hp) {
    const Look& look = Looks[stage - 1];
    const auto lump = [&](float radius, float heading, float distance) {
        return Lump(look, stage, radius, heading, distance);
    };
    if (hp == 0) {
        return lump(0.2f, 0, 0.2f) + lump(0.15f, 130, 0.35f) + lump(0.13f, 250, 0.3f);
    }

    // From 0.8 when whole down to 0.425 at the last hit point; the ore and the distance of the
    // side lumps scale with it.
    const float radius = 0.3f + 0.125f * static_cast<float>(hp);
    Shape rock = lump(radius, 0, 0);
    // The ore grows from one spot, in a spray that thins as the rock shrinks.
    const Shape vein = Crystal(0.14f, 0.62f, 4).Gradient(look.ore, palette::Lighter(look.ore, 0.5f));
    Shape ore = vein;
    // There are `hp` crystals but `hp - 1` side lumps, since the first crystal and the main lump
    // stand in the middle. A whole rock has side lumps of 0.34, 0.28 and 0.22 at headings 120, 240
    // and 360.
    for (int piece = 1; piece < hp; ++piece) {
        const float heading = 120.0f * static_cast<float>(piece);
        ore += vein.Scaled(0.8f).Turned(36.0f, heading, 0);
        rock += lump(0.4f - 0.06f * static_cast<float>(piece), heading, radius * 0.95f);
    }
    rock += ore.Scaled(0.5f + radius).At(0, radius * 0.55f, 0).Turned(28.0f, 60.0f, 0).At(0, radius * 0.4f, 0);
    return rock;
}

// The log is built upright and then laid along x. The second turn only rolls it about its own
// length, which brings the branch stub to the side, and the lift of 0.22 equals its radius, so it
// rests on the ground.
Shape FelledTreeShape(int stage) {
    const Look& look = Looks[stage - 1];
    const Shape log = Cylinder(0.22f, 1.05f, 6).Flat().Paint(look.bark).Speckled(0.07f) +
                      Disc(0.18f, 6).Paint(palette::CutWood).At(0, -0.005f, 0).Turned(180, 0, 0) +
                      Rod({0, 0.45f, 0}, {0.42f, 0.8f, 0}, 0.075f, 4).Paint(look.bark).Flat();
    // Toppled away from the stump, the cut end toward it.
    return log.Turned(0, 0, -90).Turned(-90, 0, 0).At(0, 0.22f, 0.42f);
}

Shape BrokenRockShape(int stage) {
    // The centres lie 0.58 to 0.85 out, beyond those of the gravel, which reach 0.35 at most, so
    // the two can be shown together.
    const Look& look = Looks[stage - 1];
    return Lump(look, stage, 0.17f, 40, 0.62f) + Lump(look, stage, 0.13f, 160, 0.7f) +
           Lump(look, stage, 0.15f, 285, 0.58f) + Lump(look, stage, 0.1f, 220, 0.85f);
}

Shape MownGrassShape(int stage) {
    const Look& look = Looks[stage - 1];
    Shape cuttings;
    for (int blade = 0; blade < 6; ++blade) {
        const float heading = 61.0f * static_cast<float>(blade);
        // Each blade is tipped almost flat, moved out and only then turned about the centre;
        // turning before moving would put all six on the same side.
        cuttings += Cone(0.12f, 0.6f, 3)
                        .Flat()
                        .Gradient(palette::Darker(look.blades, 0.1f), palette::Lighter(look.blades, 0.3f))
                        .Turned(84.0f, 0, 0)
                        .At(0, 0.04f, 0.28f + 0.05f * static_cast<float>(blade % 3))
                        .Turned(0, heading, 0);
    }
    return cuttings;
}

Shape GrassShape(int stage, int hp) {
    const Look& look = Looks[stage - 1];
    constexpr int bladeCount = 8;
    constexpr std::array Heights{0.18f, 0.55f, 0.95f};
    Shape tuft;
    for (int blade = 0; blade < bladeCount; ++blade) {
        // The square root spreads the blades evenly over the area instead of crowding the middle.
        // Blade 0 stands upright at full height; blade 7 has `out` of about 0.94, so it leans 24
        // degrees and is 28% shorter.
        const float out = std::sqrt(static_cast<float>(blade) / bladeCount);
        const float height = Heights[hp] * (1.0f - 0.3f * out);
        Shape stalk = Cone(0.17f, height, 3)
                          .Flat()
                          .Gradient(palette::Darker(look.blades, 0.2f), palette::Lighter(look.blades, 0.25f));
        // Only whole grass blooms, on blades 0, 3 and 6.
        if (hp == 2 && blade % 3 == 0) {
            stalk += Lathe({{0, -0.13f}, {0.11f, 0}, {0, 0.13f}}, 4).Paint(look.blooms).At(0, height, 0);
        }
        tuft += stalk.Turned(26.0f * out, 0, 0).At(0, 0, 0.36f * out).Turned(0, 137.5f * static_cast<float>(blade), 0);
    }
    // Lit from above like the lawn around it; steep blades would be dull.
    for (Shape::Vertex& vertex : tuft.vertices) {
        vertex.normal = Math::Normalize(vertex.normal + Math::Up);
    }
    return tuft;
}

}  // namespace Zentoria::Content
