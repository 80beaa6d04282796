/*
 * Builds the daggers and swords out of simple solids, one function for each weapon. Most functions
 * shape a blade that rises along +y from the origin and hand it to Dagger or Sword, which raise it
 * to the guard and add hilt and ornament. WaspSting and CoffinNail are put together directly from
 * a grip and their own parts. Two constant tables pair these functions with names, so a shape is
 * made only when its function is called.
 */
#include <array>

#include "content/weapons/WeaponParts.h"

namespace Zentoria::Content::weapons {

using namespace kit::palette;
using namespace kit::shapes;

namespace {

// The guard sits here and the blade starts here, so Hilt, Dagger and Sword have to use the same
// value. WaspSting places its parts with figures of its own, which do not follow a change.
constexpr float GuardHeight = 0.14f;
constexpr Color Rust = Color::Hex(0xc2703d);
constexpr Color Coral = Color::Hex(0xff6f7d);
constexpr Color Venom = Color::Hex(0x2fae5c);
constexpr Color Abyss = Color::Hex(0x6a4bc4);
constexpr Color Night = Color::Hex(0x3a3566);

/// `sweep` bends the ends of the guard toward the point.
Shape Hilt(const Grade& grade, float halfSpan, float sweep, Color wrap = Leather) {
    // Only the right arm is drawn; mirroring adds the left. A half span of 0.15 and a sweep of
    // 0.03 give the points (0, 0), (0.09, 0.006) and (0.15, 0.03), so most of the bend is near the
    // end.
    const Shape arm = Tube({{0, 0, 0}, {halfSpan * 0.6f, sweep * 0.2f, 0}, {halfSpan, sweep, 0}}, 0.055f, 0.035f, 5);
    return Grip(grade, 0.12f, wrap) + arm.Mirrored().Shade(grade.metal).At(0, GuardHeight, 0);
}

/// `blade` stands on the origin.
Shape Dagger(const Grade& grade, const Shape& blade, Color wrap = Leather) {
    // The blade is raised as a whole, so a design counts its heights from the guard: a point at
    // 0.5 ends up at 0.64.
    return Hilt(grade, 0.15f, 0.03f, wrap) + Ornament(grade, GuardHeight, 0.72f) + blade.At(0, GuardHeight, 0);
}

// Takes a blade on the origin as Dagger does, but the guard reaches 0.25 to each side and its
// sweep is up to the design. A negative sweep bends the ends toward the grip.
Shape Sword(const Grade& grade, const Shape& blade, float sweep, Color wrap = Leather) {
    return Hilt(grade, 0.25f, sweep, wrap) + Ornament(grade, GuardHeight) + blade.At(0, GuardHeight, 0);
}

Shape Straight(float length, float halfWidth, Color spine, Color edge) {
    return Blade({{0, halfWidth * 0.85f}, {length - halfWidth * 1.7f, halfWidth}, {length, 0}}, spine, edge);
}

Shape RustyDagger(const Grade& grade) {
    // Blade points are height, half width and an optional shift of the middle. At 0.24 the shift
    // of 0.025 leaves one edge at 0.08, in line with its neighbours, and draws the other in to
    // 0.03: a notch on one side only.
    return Dagger(
        grade, Blade({{0, 0.07f}, {0.2f, 0.085f}, {0.24f, 0.055f, -0.025f}, {0.28f, 0.08f}, {0.5f, 0}}, Rust, Stone));
}

Shape WaspSting(const Grade& grade) {
    const Shape body = Lathe({{0.05f, 0}, {0.11f, 0.07f}, {0.12f, 0.14f}, {0.1f, 0.21f}, {0.05f, 0.28f}}, 7)
                           .PaintFaces([](const Shape::Vertex& face) {
                               // The rings of the profile are 0.07 apart, so a band of faces falls
                               // into one stripe: a face at 0.035 is gold, one at 0.1 is ink. The
                               // painting comes before the body is raised, as it counts from the
                               // body's foot.
                               return Math::FloorToInt(face.position.y / 0.07f) % 2 == 0 ? Gold : Ink;
                           });
    // The sting starts at 0.34, inside the body that ends at 0.38, so no gap shows between them.
    return Grip(grade, 0.12f, Ink) + Leaf(0.28f, 0.07f, Ice, White).Turned(0, 0, -72).Mirrored().At(0, 0.14f, 0) +
           body.At(0, 0.1f, 0) + Blade({{0.34f, 0.05f}, {0.74f, 0}}, Steel, White);
}

Shape CoffinNail(const Grade& grade) {
    // Drawn head down and then turned over. After the lift by 0.3 it spans 0.08 to 0.4, and the
    // nail's foot at 0.38 is hidden in it.
    const Shape coffin =
        Extrude(Symmetric({{0.055f, -0.1f}, {0.125f, 0.12f}, {0.07f, 0.22f}}), 0.1f).Shade(Gloom).Turned(0, 0, 180);
    return Grip(grade, 0.12f, Basalt) + coffin.At(0, 0.3f, 0) + Jewel(0.06f, grade.jewel).At(0, 0.2f, 0) +
           Spike({0, 0.38f, 0}, {0, 0.42f, 0}, 0.07f, Stone);
}

Shape CrescentKris(const Grade& grade) {
    // The middle bows out to 0.14 and swings across to -0.14 at the point, which gives the
    // crescent.
    return Dagger(
        grade,
        Blade({{0, 0.05f}, {0.14f, 0.08f, 0.11f}, {0.32f, 0.095f, 0.14f}, {0.5f, 0.07f, 0.06f}, {0.64f, 0, -0.14f}},
              Lighter(Experience, 0.4f), White),
        Gloom);
}

Shape Thornfall(const Grade& grade) {
    Shape blade = Blade({{0, 0.065f}, {0.3f, 0.07f}, {0.68f, 0}}, Foliage, Grass);
    for (int thorn = 0; thorn < 5; ++thorn) {
        const float side = thorn % 2 == 0 ? 1.0f : -1.0f;
        // The feet climb from 0.1 to 0.4 and lie only 0.02 off the middle, well inside the blade,
        // so the thorns look grown out of it. The second vector is an offset from the foot, not an
        // end point.
        blade += Spike({side * 0.02f, 0.1f + 0.075f * static_cast<float>(thorn), 0}, {side * 0.17f, 0.09f, 0}, 0.05f,
                       Danger);
    }
    return Dagger(grade, blade, Wood);
}

Shape VipersKiss(const Grade& grade) {
    // The shift changes sign from one inner point to the next while the width hardly changes, so
    // the blade winds like a snake.
    return Dagger(grade,
                  Blade({{0, 0.06f},
                         {0.13f, 0.07f, 0.05f},
                         {0.27f, 0.07f, -0.05f},
                         {0.41f, 0.065f, 0.05f},
                         {0.55f, 0.05f, -0.035f},
                         {0.72f, 0, 0.03f}},
                        Venom, Lighter(Poison, 0.3f)),
                  Venom);
}

Shape Galecutter(const Grade& grade) {
    const Shape gust = Blade({{0, 0.07f}, {0.28f, 0.1f, -0.02f}, {0.52f, 0.075f, 0.04f}, {0.74f, 0, 0.2f}}, Gem, White);
    // The small gust is scaled and turned before it is moved, so that it pivots on its own foot
    // and not on the guard.
    return Dagger(grade, gust + gust.Scaled(0.5f).Turned(0, 0, 40).At(0, 0.22f, 0), Blue);
}

Shape Eclipse(const Grade& grade) {
    // The dark disc reaches 0.13 and the star 0.23, which leaves a ring of gold points around it.
    const Shape sun = Star(0.23f, 8, Gold).Scaled(1, 1, 0.4f) + Ellipsoid({0.13f, 0.13f, 0.075f}, 8).Paint(Ink);
    return Dagger(grade, Blade({{0, 0.06f}, {0.5f, 0.1f}, {0.82f, 0}}, Night, grade.jewel) + sun.At(0, 0.27f, 0),
                  Night);
}

Shape PracticeSword(const Grade& grade) {
    // Copies the grade with wood in place of its metal, so that the guard turns wooden while rank
    // and jewel stay.
    const Grade wooden{grade.rank, grade.jewel, Wood};
    return Sword(wooden,
                 Blade({{0, 0.085f}, {0.72f, 0.09f}, {0.82f, 0.055f}, {0.86f, 0}}, Darker(CutWood, 0.12f), CutWood), 0,
                 Cream);
}

Shape Broadsword(const Grade& grade) {
    return Sword(grade, Straight(0.95f, 0.12f, Stone, White), 0.02f);
}

Shape CoralCutlass(const Grade& grade) {
    const Shape blade = Blade({{0, 0.07f}, {0.35f, 0.09f, -0.02f}, {0.7f, 0.14f, 0.04f}, {0.98f, 0, 0.24f}}, Coral,
                              Lighter(Coral, 0.65f));
    // Sword raises this along with the blade, so the guard is at y = 0 here and the negative
    // heights run down beside the grip.
    const Shape knuckle =
        Tube(Bow({-0.2f, 0, 0}, {-0.26f, -0.26f, 0}, {0, -0.29f, 0}, 3), 0.035f, 0.03f, 4).Paint(Water);
    const Shape sprig = Tube({{0.04f, 0.2f, 0}, {0.17f, 0.27f, 0}, {0.2f, 0.4f, 0}}, 0.04f, 0.025f, 4).Paint(Coral);
    return Sword(grade, blade + knuckle + sprig, 0, Water);
}

Shape PaladinsOath(const Grade& grade) {
    // The bars differ in depth by 0.002, so their faces do not coincide where they cross.
    const Shape cross = Box({0.045f, 0.42f, 0.09f}).At(0, 0.34f, 0) + Box({0.17f, 0.045f, 0.088f}).At(0, 0.42f, 0);
    return Sword(grade, Straight(1.02f, 0.125f, Steel, White) + cross.Paint(Gold), -0.05f, Blue);
}

Shape Dawnbringer(const Grade& grade) {
    const Shape blade = Blade({{0, 0.08f}, {0.45f, 0.1f}, {0.78f, 0.15f}, {1.08f, 0}}, Fire, Lighter(Flame, 0.45f));
    return Sword(grade, blade + Star(0.25f, 10, Gold).Scaled(1, 1, 0.8f).At(0, 0.06f, 0), 0.03f, Danger);
}

Shape Stormreaver(const Grade& grade) {
    // Pairs of points 0.01 apart in height make the jags: between 0.36 and 0.37 the middle jumps
    // from 0.08 to -0.06.
    const Shape blade = Blade({{0, 0.09f},
                               {0.36f, 0.13f, 0.08f},
                               {0.37f, 0.12f, -0.06f},
                               {0.7f, 0.12f, 0.07f},
                               {0.71f, 0.11f, -0.06f},
                               {1.12f, 0, 0.08f}},
                              Blue, Lighter(Gem, 0.6f));
    return Sword(grade, blade, 0.1f, Night);
}

Shape KrakensTooth(const Grade& grade) {
    const Shape tooth =
        Blade({{0, 0.13f}, {0.4f, 0.155f, -0.03f}, {0.8f, 0.11f, 0.03f}, {1.14f, 0, 0.2f}}, Darker(Bone, 0.15f), White);
    // Depth and side take turns, so the arm passes in front of the tooth, round one edge, behind
    // it and round the other. It thins from 0.065 to 0.015 on the way.
    const Shape tentacle = Tube({{-0.1f, 0, 0},
                                 {0, 0.1f, 0.07f},
                                 {0.16f, 0.2f, 0},
                                 {0, 0.3f, -0.07f},
                                 {-0.19f, 0.4f, 0},
                                 {-0.02f, 0.52f, 0.07f},
                                 {0.1f, 0.68f, 0.04f}},
                                0.065f, 0.015f, 5)
                               .Gradient(Abyss, Blossom);
    return Sword(grade, tooth + tentacle, -0.08f, Abyss);
}

Shape HeavensVerdict(const Grade& grade) {
    const Shape blade = Blade({{0, 0.09f}, {0.2f, 0.16f}, {0.3f, 0.12f}, {0.92f, 0.145f}, {1.22f, 0}},
                              Lighter(grade.jewel, 0.3f), White);
    // At this height the blade is less than 0.145 to each side, so a ring of 0.23 shows on both.
    const Shape halo = Torus(0.23f, 0.028f, 10, 3).Turned(90, 0, 0).Paint(Gold).At(0, 0.68f, 0);
    return Sword(grade, blade + halo + Leaf(0.44f, 0.075f, Steel, White).Turned(0, 0, -80).Mirrored(), 0.06f, White);
}

}  // namespace

Series Daggers() {
    // The array takes its size from the list, so a new weapon needs just its function and a line
    // here.
    static constexpr auto series = std::to_array<Design>({
        {"Dagger_Rusty", RustyDagger},
        {"Dagger_Wasp", WaspSting, true},
        {"Dagger_Nail", CoffinNail},
        {"Dagger_Crescent", CrescentKris},
        {"Dagger_Thorn", Thornfall},
        {"Dagger_Viper", VipersKiss, true},
        {"Dagger_Gale", Galecutter},
        {"Dagger_Eclipse", Eclipse},
    });
    return series;
}

Series Swords() {
    // As with the daggers, a call makes no shapes; the table only holds the functions.
    static constexpr auto series = std::to_array<Design>({
        {"Sword_Wooden", PracticeSword},
        {"Sword_Iron", Broadsword},
        {"Sword_Coral", CoralCutlass},
        {"Sword_Holy", PaladinsOath},
        {"Sword_Dawn", Dawnbringer},
        {"Sword_Storm", Stormreaver},
        {"Sword_Kraken", KrakensTooth},
        {"Sword_Heaven", HeavensVerdict},
    });
    return series;
}

}  // namespace Zentoria::Content::weapons
