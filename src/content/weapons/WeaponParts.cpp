/*
 * Builds the faceted parts that weapons are put together from, and picks the colours that show a
 * weapon's rarity. Each function returns a new Shape by value and keeps no state, so parts can be
 * made in any order. `Leaf` is a `Blade` of three sections, and through it `Blaze` and `Ornament`
 * rest on `Blade` too. `Grade::OfRank` turns a rank into colours, which `Grip` and `Ornament` read
 * along with the rank itself.
 */
#include "content/weapons/WeaponParts.h"

#include "runtime/SO_ConfigData.h"

namespace Zentoria::Content::weapons {

using namespace kit;
using namespace kit::shapes;

namespace {

constexpr int FirstRankWithJewel = 3;
constexpr int FirstRankWithGold = 4;
constexpr int FirstRankWithFins = 6;
constexpr int FirstRankWithWings = 7;

}  // namespace

// Rank 1 gets iron, ranks 2 and 3 stone, and 4 and up gold. The rank is cast straight to the
// rarity enum, so both must number their steps alike.
Grade Grade::OfRank(int rank) {
    const Color plainMetal = rank == 1 ? palette::Iron : palette::Stone;
    return {.rank = rank,
            .jewel = SO_ConfigData::Instance().GetColorByRarity(static_cast<E_Rarity>(rank)),
            .metal = rank >= FirstRankWithGold ? palette::Gold : plainMetal};
}

Shape Blade(const std::vector<Section>& sections, Color spine, Color edge) {
    constexpr float MaxHalfThickness = 0.04f;
    Shape blade;
    for (const auto& [y, halfWidth, x] : sections) {
        // The ridge follows the width up to a cap: a half-width of 0.04 gives 0.024, while 0.16
        // would give 0.096 and is cut to 0.04. A half-width of 0 brings all four corners together,
        // which closes that end in a point.
        const float ridge = std::min(halfWidth * 0.6f, MaxHalfThickness);
        const std::uint32_t ring = blade.AddVertex({x, y, ridge}, spine);
        blade.AddVertex({x + halfWidth, y, 0}, edge);
        blade.AddVertex({x, y, -ridge}, spine);
        blade.AddVertex({x - halfWidth, y, 0}, edge);
        // Each section adds four vertices, so `ring - 4` is the section before. The first ring
        // starts at 0 and has nothing to join.
        for (std::uint32_t corner = 0; ring > 0 && corner < 4; ++corner) {
            const std::uint32_t next = (corner + 1) % 4;
            blade.AddQuad(ring - 4 + corner, ring - 4 + next, ring + next, ring + corner);
        }
    }
    return blade.Flat();
}

Shape Leaf(float length, float halfWidth, Color spine, Color edge) {
    return Blade({{0, 0}, {length * 0.45f, halfWidth}, {length, 0}}, spine, edge);
}

Shape Jewel(float radius, Color color) {
    return Lathe({{0, -1.25f}, {1, 0}, {0, 1.25f}}, 4)
        .Scaled(radius, radius, radius * 1.25f)
        .Flat()
        .Gradient(color, palette::Lighter(color, 0.45f));
}

Shape Spike(Vec3 from, Vec3 direction, float radius, Color color) {
    return Lathe({{radius, 0}, {0, Math::Length(direction)}}, 4).Toward(direction).At(from).Flat().Paint(color);
}

Shape Collar(float y, float radius, Color color) {
    return Lathe({{radius * 0.7f, -0.045f}, {radius, 0}, {radius * 0.7f, 0.045f}}, 6).Paint(color).At(0, y, 0);
}

Shape Star(float radius, int points, Color color) {
    return Facet(StarOutline(radius, radius * 0.5f, points), radius * 0.6f)
        .Gradient(color, palette::Lighter(color, 0.4f));
}

Shape Lightning(float length, Color color) {
    const std::vector<Section> zigzag = {
        {0, 0.04f, -0.1f}, {0.58f, 0.16f, 0.14f}, {0.46f, 0.16f, -0.14f}, {1, 0, 0.14f}};
    // Two blades, because the upper stroke starts at 0.46, below the 0.58 where the lower one
    // ends; a single blade would fold back on itself there. Depth is left unscaled, so a longer
    // flash is no thicker.
    return (Blade({zigzag[0], zigzag[1]}, palette::White, color) + Blade({zigzag[2], zigzag[3]}, palette::White, color))
        .Scaled(length, length, 1);
}

Shape Skull(float radius, Color eyes) {
    const Shape eye = Disc(0.3f, 6).Turned(90, 20, 0).Paint(eyes).At(0.4f, -0.05f, 0.93f);
    const Shape bone = Sphere(1, 8) + Box({1.0f, 0.6f, 0.9f}).At(0, -0.9f, 0.2f);
    return (bone.Shade(palette::Bone) + eye.Mirrored()).Scaled(radius);
}

Shape Blaze(float height) {
    const Shape side = Leaf(0.7f, 0.17f, palette::Fire, palette::Danger).Turned(0, 0, -28);
    const Shape core =
        Lathe({{0, 0}, {0.24f, 0.25f}, {0.15f, 0.6f}, {0, 1}}, 6).Gradient(palette::Flame, palette::Fire);
    return (core + side.Mirrored()).Scaled(height);
}

Shape Grip(const Grade& grade, float halfLength, Color color) {
    const Color pommel = grade.rank > 1 ? grade.jewel : grade.metal;
    return Rod({0, -halfLength, 0}, {0, halfLength, 0}, 0.042f, 5).Paint(color) +
           Sphere(0.068f, 6).Shade(pommel).At(0, -halfLength - 0.03f, 0);
}

Shape Ornament(const Grade& grade, float y, float size) {
    Shape ornament;
    if (grade.rank >= FirstRankWithJewel) {
        ornament += Jewel(0.075f, grade.jewel);
    }
    if (grade.rank >= FirstRankWithFins) {
        ornament += Leaf(0.3f, 0.055f, grade.metal, grade.jewel).Turned(0, 0, -118).Mirrored();
    }
    if (grade.rank >= FirstRankWithWings) {
        ornament += Leaf(0.38f, 0.06f, grade.jewel, palette::Lighter(grade.jewel, 0.5f)).Turned(0, 0, -52).Mirrored();
    }
    // Scaling comes before the move, so `size` does not shift the height `y`. Below rank 3 the
    // shape is still empty here.
    return ornament.Scaled(size).At(0, y, 0);
}

}  // namespace Zentoria::Content::weapons
