/*
 * Builds the crossbows and guns out of simple solids. A crossbow function supplies half a bow and
 * a nose, and CrossBow mirrors the half, strings it and sets both on a stock. A gun function
 * supplies a barrel, usually from Barrel with decorations added, and Gun lifts it above grip, butt
 * and lock. The two tables at the end pair names with these functions and build nothing
 * themselves.
 */
#include <array>

#include "content/weapons/WeaponParts.h"

// Crossbows are drawn from above. Guns are drawn from the side, with +x as their up.
namespace Zentoria::Content::weapons {

using namespace kit::palette;
using namespace kit::shapes;

namespace {

// Blades.cpp has its own constant with this name and value. A change here does not reach the
// swords and daggers.
constexpr Color Night = Color::Hex(0x3a3566);
constexpr Color Blood = Color::Hex(0xc4234a);
constexpr Color Brass = Color::Hex(0xe3a23c);
constexpr Color Scales = Color::Hex(0x3fb56b);

/// `limb` is the right half of the bow, and like `nose` starts at the origin. The string is tied `span` to the side.
Shape CrossBow(const Grade& grade, Color stock, const Shape& limb, float span, const Shape& nose) {
    // Where limb and nose meet the stock, just short of its end at 0.58. The nose is set another
    // 0.05 higher in z, so that it lies on top of the limbs.
    constexpr Vec3 Front{0, 0.52f, 0.09f};
    const Shape body =
        Extrude(Symmetric({{0.075f, -0.22f}, {0.045f, 0.02f}, {0.06f, 0.58f}}), 0.1f).Shade(stock).At(0, 0, 0.08f) +
        Box({0.07f, 0.08f, 0.18f}).Paint(Leather).At(0, 0, -0.02f);
    // Given in the bow's final coordinates, so it is not moved to Front. The outer end suits Limb,
    // whose tip lands at 0.52 - 0.17 = 0.35, next to the 0.36 here. Mirrored, the string becomes a
    // V with its middle at 0.16.
    const Shape string = Tube({{0, 0.16f, 0.14f}, {span, 0.36f, 0.1f}}, 0.014f, 0.014f, 3).Paint(Cream);
    // Above rank 1 the plate shows the jewel's color, otherwise the metal's.
    const Shape plate =
        Box({0.16f, 0.07f, 0.12f}).Paint(grade.rank > 1 ? grade.jewel : grade.metal).At(0, -0.2f, 0.08f);
    return body + plate + (limb.At(Front) + string).Mirrored() + nose.At(Front + Vec3(0, 0, 0.05f)) +
           Ornament(grade, 0.02f, 0.7f).At(0, 0, 0.11f);
}

Shape Limb(float span, float radius, Color color) {
    // The tip lies 0.17 behind the root whatever the span, because the string's end has a fixed
    // height. The limb thins to 55 percent: 0.045 becomes about 0.025.
    return Tube(Bow({0, 0, 0}, {span * 0.65f, 0.04f, 0}, {span, -0.17f, 0}, 3), radius, radius * 0.55f, 4).Shade(color);
}

Shape Bolt(Color head) {
    // The shaft reaches back 0.36 from the origin. Mounted at 0.52 its tail comes to 0.16, right
    // at the middle of the string.
    return Tube({{0, -0.36f, 0}, {0, 0.1f, 0}}, 0.02f, 0.02f, 3).Paint(CutWood) +
           Leaf(0.22f, 0.07f, head, Lighter(head, 0.5f)).At(0, 0.05f, 0);
}

Shape BatWing(float span, Color skin, Color rim) {
    // Drawn for a span of 1 and scaled last, so all proportions hold. With 0.42 the wing tip lies
    // 0.42 out and about 0.18 back, close to where the string is tied.
    const std::vector<Vec2> outline = {{0, 0.06f},      {0.55f, 0.3f},   {0.88f, 0.06f},  {1, -0.42f}, {0.76f, -0.2f},
                                       {0.58f, -0.36f}, {0.42f, -0.16f}, {0.24f, -0.28f}, {0, -0.14f}};
    return Facet(outline, 0.16f, {0.5f, 0.05f}).Gradient(skin, rim, Math::Right).Scaled(span);
}

Shape BatHead(Color fur, Color eyes) {
    // An ear and an eye for the right; mirroring gives the other pair.
    const Shape side =
        Spike({0.05f, 0.04f, 0}, {0.06f, 0.2f, 0}, 0.055f, fur) + Jewel(0.028f, eyes).At(0.045f, 0, 0.085f);
    return Sphere(0.11f, 6).Shade(fur) + side.Mirrored();
}

Shape HuntingCrossbow(const Grade& grade) {
    return CrossBow(grade, Wood, Limb(0.38f, 0.045f, CutWood), 0.38f, Bolt(Stone));
}

Shape SteelArbalest(const Grade& grade) {
    const Shape limb = Limb(0.42f, 0.055f, Steel) + Spike({0.4f, -0.16f, 0}, {0.12f, 0.08f, 0}, 0.045f, Steel);
    return CrossBow(grade, Iron, limb, 0.42f, Bolt(Steel));
}

Shape BelfryBow(const Grade& grade) {
    const Shape bell = Lathe({{0, 0}, {0.13f, 0}, {0.085f, 0.06f}, {0.07f, 0.17f}, {0, 0.22f}}, 7).Shade(Brass);
    return CrossBow(grade, Leather, BatWing(0.42f, Gloom, Stone), 0.41f, bell.At(0, -0.04f, 0));
}

Shape Bonerattler(const Grade& grade) {
    const Shape limb = Limb(0.42f, 0.05f, Bone) + Sphere(0.06f, 5).Paint(Bone).At(0.43f, -0.17f, 0);
    return CrossBow(grade, Darker(Bone, 0.25f), limb, 0.42f, Skull(0.13f, Ink).At(0, 0.08f, 0));
}

Shape Nightwing(const Grade& grade) {
    // The string is tied at 0.5, a little inside the wing tip at 0.52, so that it ends on the wing
    // and not in the air.
    return CrossBow(grade, Night, BatWing(0.52f, Night, Experience), 0.5f, BatHead(Gloom, Flame));
}

Shape Siegebreaker(const Grade& grade) {
    // The radius jumps outward twice within 0.01 of height, from 0.085 to 0.115 and from 0.05 to
    // 0.075. These ledges are the thread of the drill.
    const Shape drill =
        Lathe({{0, 0}, {0.15f, 0}, {0.085f, 0.11f}, {0.115f, 0.12f}, {0.05f, 0.24f}, {0.075f, 0.25f}, {0, 0.42f}}, 6);
    const Shape limb = Limb(0.46f, 0.075f, Iron) + Spike({0.24f, -0.01f, 0}, {0.06f, 0.18f, 0}, 0.06f, grade.jewel);
    return CrossBow(grade, Leather, limb, 0.46f, drill.Flat().Gradient(Stone, White).At(0, -0.02f, -0.04f));
}

Shape ReapersGrin(const Grade& grade) {
    const Shape scythe =
        Blade({{0, 0.05f}, {0.24f, 0.085f, -0.06f}, {0.44f, 0.07f, 0.01f}, {0.6f, 0, 0.26f}}, Iron, White);
    // The scythe is drawn upright like a sword blade. Turned by -90 its height of 0.6 becomes
    // reach to the right, as a limb needs, and the string is tied at 0.52, short of the point.
    return CrossBow(grade, Basalt, scythe.Turned(0, 0, -90), 0.52f, Skull(0.155f, Danger).At(0, 0.1f, 0));
}

Shape CrimsonCount(const Grade& grade) {
    // Right halves only, since CrossBow mirrors the limb. The small wing sits 0.03 lower in z, so
    // it stays beneath the large one.
    const Shape wings =
        BatWing(0.58f, Night, Blood) + BatWing(0.34f, Blood, Danger).Turned(0, 0, 42).At(0, 0.04f, -0.03f);
    // CrossBow does not mirror the nose, so the fangs have to do it themselves.
    const Shape fangs = Spike({0.045f, -0.06f, 0.06f}, {0, -0.16f, 0}, 0.03f, White).Mirrored();
    return CrossBow(grade, Blood, wings, 0.55f, BatHead(Blood, Gold).Scaled(1.15f) + fangs);
}

/// `barrel` stands on the origin, at its breech.
Shape Gun(const Grade& grade, Color stock, const Shape& barrel) {
    // An offset along x, because that is a gun's up. Barrel and ornament are lifted in one step
    // and keep their places relative to each other.
    constexpr float BoreHeight = 0.15f;
    const Shape grip =
        Tube({{-0.14f, -0.1f, 0}, {0, -0.05f, 0}, {0.09f, 0.04f, 0}, {0.08f, 0.3f, 0}}, 0.07f, 0.05f, 5).Shade(stock);
    const Shape butt = Sphere(0.08f, 5).Shade(grade.rank > 1 ? grade.jewel : grade.metal).At(-0.16f, -0.1f, 0);
    const Shape lock = Spike({0.19f, 0.04f, 0}, {0.11f, -0.13f, 0}, 0.045f, grade.metal) +
                       Spike({0.04f, 0.11f, 0}, {-0.13f, 0.03f, 0}, 0.035f, grade.metal);
    return grip + butt + lock + (barrel + Ornament(grade, 0.1f, 0.75f).Scaled(1, 1, 1.7f)).At(BoreHeight, 0, 0);
}

/// From (radius, height) points; it is closed at the breech and has a dark bore.
Shape Barrel(std::vector<Vec2> profile, Color breech, Color muzzle, Color bore = Ink) {
    // The profile must have at least one point. It is a copy of the caller's, so the point added
    // below stays in here.
    const Vec2 mouth = profile.back();
    profile.insert(profile.begin(), {0, -0.03f});
    // The disc has the radius of the last point and seven sides like the barrel, so it fills the
    // mouth to the edge.
    return Lathe(profile, 7).Gradient(breech, muzzle) + Disc(mouth.x, 7).Paint(bore).At(0, mouth.y, 0);
}

Shape DragonHead(Color hide, Color horn) {
    const Shape skull = Lathe({{0, -0.1f}, {0.13f, -0.02f}, {0.09f, 0.12f}, {0.065f, 0.27f}, {0, 0.29f}}, 5)
                            .Turned(0, 0, -12)
                            .At(0.04f, 0, 0);
    // The jaw starts on the negative x side, which is the underside of a gun.
    const Shape jaw = Spike({-0.05f, -0.02f, 0}, {-0.13f, 0.28f, 0}, 0.08f, Darker(hide, 0.2f));
    Shape head = skull.Flat().Shade(hide) + jaw + Leaf(0.36f, 0.06f, Flame, Fire).Turned(0, 0, 10).At(-0.03f, 0.1f, 0);
    // Left and right of a gun lie along z. Mirrored works across x and would put the second horn
    // under the jaw, so the pair is made by hand.
    for (const float side : {-1.0f, 1.0f}) {
        head += Spike({0.1f, 0, side * 0.05f}, {0.16f, -0.2f, side * 0.04f}, 0.045f, horn) +
                Jewel(0.03f, Flame).At(0.08f, 0.05f, side * 0.095f);
    }
    return head;
}

Shape OldFlintlock(const Grade& grade) {
    // The radius steps from 0.045 to 0.062 within 0.01, which forms the lip at the muzzle.
    return Gun(grade, Wood, Barrel({{0.06f, 0}, {0.045f, 0.52f}, {0.062f, 0.53f}, {0.062f, 0.58f}}, Iron, Stone));
}

Shape Blunderbuss(const Grade& grade) {
    return Gun(grade, Wood,
               Barrel({{0.07f, 0}, {0.06f, 0.34f}, {0.09f, 0.5f}, {0.17f, 0.62f}}, Darker(Brass, 0.2f), Gold) +
                   Collar(0.26f, 0.09f, Iron));
}

Shape CinderPistol(const Grade& grade) {
    // The flame's foot at 0.52 is just inside the mouth at 0.54, so the fire seems to come out of
    // the barrel.
    return Gun(grade, Leather,
               Barrel({{0.08f, 0}, {0.085f, 0.24f}, {0.06f, 0.28f}, {0.075f, 0.54f}}, Basalt, Lava, Flame) +
                   Blaze(0.26f).At(0, 0.52f, 0));
}

Shape DrakesCough(const Grade& grade) {
    return Gun(grade, Leather,
               Barrel({{0.08f, 0}, {0.07f, 0.4f}}, Darker(Scales, 0.25f), Scales) +
                   DragonHead(Scales, Bone).Scaled(0.9f).At(0, 0.42f, 0));
}

Shape Thunderclap(const Grade& grade) {
    const Shape horn = Barrel({{0.065f, 0}, {0.055f, 0.46f}, {0.105f, 0.66f}}, Blue, Lighter(Gem, 0.3f));
    // The upper horn starts 0.11 above the lower one and tilts away from it. At 0.66 the tilt adds
    // about 0.08, so the mouths are some 0.19 apart. The lightning is placed once for each side,
    // along z.
    return Gun(grade, Night,
               horn + horn.Turned(0, 0, -7).At(0.11f, 0, 0) + Lightning(0.42f, Flame).At(0.06f, 0.18f, 0.075f) +
                   Lightning(0.42f, Flame).At(0.06f, 0.18f, -0.075f));
}

Shape MagmaCannon(const Grade& grade) {
    const Shape mortar = Barrel({{0.12f, 0}, {0.17f, 0.24f}, {0.13f, 0.5f}, {0.18f, 0.56f}, {0.17f, 0.66f}}, Basalt,
                                Darker(Lava, 0.45f), Flame);
    // The ball of 0.12 is narrower than the mouth of 0.17 and sits 0.03 beyond it, so it bulges
    // out of the barrel.
    return Gun(grade, Basalt,
               mortar + Collar(0.28f, 0.2f, Lava) + Collar(0.47f, 0.175f, Flame) +
                   Rock(Vec3(0.12f), 2).Gradient(Lava, Flame).At(0, 0.69f, 0));
}

Shape DragonsRoar(const Grade& grade) {
    // The spines rise toward +x, the top of the gun, and lean back to the breech. The copies step
    // 0.11 toward the muzzle.
    const Shape spines = Spike({0.07f, 0.24f, 0}, {0.13f, -0.06f, 0}, 0.05f, Gold).Repeated(2, {0, 0.11f, 0});
    return Gun(grade, Basalt,
               Barrel({{0.1f, 0}, {0.085f, 0.5f}}, Blood, Danger) + spines +
                   DragonHead(Danger, Gold).Scaled(1.2f).At(0, 0.55f, 0));
}

Shape HeartOfTheSun(const Grade& grade) {
    const Shape sun = Star(0.28f, 8, Fire).Scaled(1, 1, 0.6f) + Sphere(0.145f, 7).Gradient(Gold, Lighter(Flame, 0.5f));
    // The sun is centred on the barrel at 0.44, about halfway, so its rays stand out around it.
    return Gun(grade, White,
               Barrel({{0.09f, 0}, {0.065f, 0.68f}, {0.125f, 0.82f}}, White, Gold, Flame) + sun.At(0, 0.44f, 0));
}

}  // namespace

Series CrossBows() {
    // A function listed here has to take just the grade; what else differs is fixed inside it.
    static constexpr auto series = std::to_array<Design>({
        {"CrossBow_Hunting", HuntingCrossbow},
        {"CrossBow_Steel", SteelArbalest},
        {"CrossBow_Bat", BelfryBow},
        {"CrossBow_Bone", Bonerattler},
        {"CrossBow_Night", Nightwing},
        {"CrossBow_Drill", Siegebreaker},
        {"CrossBow_Reaper", ReapersGrin},
        {"CrossBow_Vampire", CrimsonCount},
    });
    return series;
}

Series Guns() {
    // The table is constant and lives as long as the program, so repeated calls read the same
    // entries.
    static constexpr auto series = std::to_array<Design>({
        {"Gun_Flintlock", OldFlintlock},
        {"Gun_Blunderbuss", Blunderbuss},
        {"Gun_Cinder", CinderPistol},
        {"Gun_Drake", DrakesCough},
        {"Gun_Thunder", Thunderclap},
        {"Gun_Magma", MagmaCannon},
        {"Gun_Dragon", DragonsRoar},
        {"Gun_Sun", HeartOfTheSun},
    });
    return series;
}

}  // namespace Zentoria::Content::weapons
