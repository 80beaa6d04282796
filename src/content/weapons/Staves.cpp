/*
 * Builds the morning stars and wands out of simple solids. A weapon's function makes only the
 * head, and MorningStar or Wand sets it on a shaft with collar and ornament. The two differ in
 * where the head belongs: around the origin for a morning star, above it for a wand. KnobblyClub
 * and ApprenticesTwig make their whole weapon themselves. Bristles covers several of the heads
 * with spikes, and the tables at the end list the functions by name.
 */
#include <array>

#include "content/weapons/WeaponParts.h"

// Morning stars and wands: both are a head on a shaft.
namespace Zentoria::Content::weapons {

using namespace kit::palette;
using namespace kit::shapes;

namespace {

constexpr Color Cactus = Color::Hex(0x4fbf62);
constexpr Color Storm = Color::Hex(0x59639b);

/// `head` is centred on the origin.
Shape MorningStar(const Grade& grade, const Shape& head, Color shaft = Wood) {
    // The shaft ends at 0.7 and the head is centred at 0.76, so a head must reach more than 0.06
    // down to swallow the shaft's end. One of radius 0.22 spans 0.54 to 0.98.
    return Grip(grade, 0.12f, Leather) + Rod({0, 0.1f, 0}, {0, 0.7f, 0}, 0.046f, 5).Paint(shaft) +
           Collar(0.42f, 0.08f, grade.metal) + Ornament(grade, 0.4f, 0.85f) + head.At(0, 0.76f, 0);
}

/// Spikes that stand out all over an ellipsoid.
Shape Bristles(Vec3 radii, int count, float length, float radius, Color color) {
    // In degrees. Turning by the golden angle from spike to spike spreads them evenly, without
    // visible columns.
    constexpr float GoldenAngle = 137.5f;
    Shape spikes;
    for (int index = 0; index < count; ++index) {
        // Runs from 1 at the top to -0.65, which leaves the underside bare for the shaft. Twelve
        // spikes step down by 0.15. The count must be at least 2, because it is divided by count -
        // 1.
        const float height = 1.0f - 1.65f * static_cast<float>(index) / static_cast<float>(count - 1);
        // The level part shrinks as the height grows, so that `out` keeps a length of 1. The
        // height never leaves -0.65 to 1, so the root is defined.
        const Vec3 out =
            Math::FromHeading(GoldenAngle * static_cast<float>(index)) * std::sqrt(1.0f - height * height) +
            Math::Up * height;
        // The foot follows the ellipsoid, sunk by 15 percent so that no gap shows, while the
        // length is the same in all directions. With radii of 0.2 and a length of 0.19 the foot is
        // at 0.17 and the tip at 0.36.
        spikes += Spike(out * radii * 0.85f, out * length, radius, color);
    }
    return spikes;
}

/// A length of trunk that lies across the shaft.
Shape Trunk(float radius, float length, Color bark) {
    // The cut ends are the faces that look along the cylinder's own axis. They have to be painted
    // before the trunk is turned, while that axis is still y.
    const Shape trunk = Cylinder(radius, length, 8).Flat().PaintFaces([bark](const Shape::Vertex& face) {
        return std::abs(face.normal.y) > 0.9f ? CutWood : bark;
    });
    // Centred on its length first, so that the turn leaves its middle on the shaft.
    return trunk.Speckled().At(0, -length / 2, 0).Turned(0, 20, 90);
}

Shape KnobblyClub(const Grade& grade) {
    const Shape club =
        Lathe({{0.045f, 0.1f}, {0.075f, 0.4f}, {0.17f, 0.72f}, {0.14f, 0.88f}, {0, 0.94f}}, 7).Shade(Wood);
    // No shaft is needed, as the club itself reaches down to the grip. Bristles that are short and
    // thick serve as its knobs.
    return Grip(grade, 0.12f, Cream) + club + Bristles({0.16f, 0.22f, 0.16f}, 8, 0.11f, 0.07f, CutWood).At(0, 0.7f, 0);
}

Shape Stonebreaker(const Grade& grade) {
    return MorningStar(grade,
                       Rock(Vec3(0.22f), 3).Shade(Stone).Speckled() + Bristles(Vec3(0.2f), 11, 0.19f, 0.07f, Steel));
}

Shape LumberjacksPride(const Grade& grade) {
    // The band is centred and turned exactly as Trunk does it, so the two share an axis and the
    // band stands out by 0.015 all round. Change the angles in both places.
    return MorningStar(
        grade, Trunk(0.18f, 0.6f, Wood) + Cylinder(0.195f, 0.1f).At(0, -0.05f, 0).Turned(0, 20, 90).Paint(Danger),
        CutWood);
}

Shape PricklyPear(const Grade& grade) {
    // Body and spikes use the same radii, which keeps the feet of the spikes in the skin.
    constexpr Vec3 Pad{0.21f, 0.27f, 0.15f};
    const Shape fruit = Ellipsoid({0.07f, 0.09f, 0.07f}, 6).Shade(Danger).At(0.13f, 0.27f, 0);
    return MorningStar(grade, Ellipsoid(Pad, 8).Shade(Cactus) + Bristles(Pad, 14, 0.14f, 0.028f, Cream) + fruit);
}

Shape OldOakheart(const Grade& grade) {
    const Shape nut = Lathe({{0.2f, -0.02f}, {0.2f, 0.12f}, {0.11f, 0.26f}, {0, 0.34f}}, 8).Gradient(Wood, Gold);
    // The cup's rim closes to 0.18 at a height of 0.04, inside the nut's 0.2, so nut and cup join
    // without a gap.
    const Shape cup = Lathe({{0.04f, -0.22f}, {0.21f, -0.14f}, {0.25f, 0.01f}, {0.18f, 0.04f}}, 8)
                          .Flat()
                          .Paint(Leather)
                          .Speckled(0.12f);
    return MorningStar(
        grade, nut + cup + Leaf(0.4f, 0.1f, Foliage, Grass).Turned(0, 0, -78).Mirrored().At(0, -0.22f, 0), Leather);
}

Shape Earthshaker(const Grade& grade) {
    // The glowing core is smaller than the rock around it, 0.225 against 0.27, and shows only
    // where the rock dips below that.
    const Shape core = Sphere(0.225f, 7).Paint(Lava);
    return MorningStar(
        grade,
        core + Rock(Vec3(0.27f), 5).Paint(Basalt).Speckled(0.1f) + Bristles(Vec3(0.23f), 12, 0.24f, 0.085f, Fire),
        Basalt);
}

Shape DesertBloom(const Grade& grade) {
    constexpr Vec3 Barrel{0.25f, 0.23f, 0.25f};
    // The petal is tilted before it is copied round, so that all five open by the same angle.
    const Shape petals =
        Leaf(0.3f, 0.11f, Danger, Blossom).Turned(48, 0, 0).Around(5) + Jewel(0.06f, Gold).At(0, 0.1f, 0);
    return MorningStar(
        grade,
        Ellipsoid(Barrel, 8).Flat().Shade(Cactus) + Bristles(Barrel, 12, 0.15f, 0.03f, Cream) + petals.At(0, 0.19f, 0),
        Sand);
}

Shape RootOfTheWorld(const Grade& grade) {
    const Shape root =
        Tube(Bow({0.02f, -0.28f, 0}, {0.46f, -0.05f, 0}, {0.1f, 0.26f, 0}, 3), 0.07f, 0.035f, 4).Shade(Wood);
    const Shape crown = Leaf(0.32f, 0.1f, Foliage, Grass).Turned(0, 0, -42).At(0.06f, 0.2f, 0);
    // Three copies stand 120 degrees apart, so the turn by 60 puts the leaves midway between the
    // roots.
    return MorningStar(grade,
                       Jewel(0.19f, grade.jewel).Scaled(1, 1, 0.8f) + root.Around(3) + crown.Around(3).Turned(0, 60, 0),
                       Leather);
}

/// `tip` stands on the origin.
Shape Wand(const Grade& grade, const Shape& tip, Color shaft) {
    // The shaft ends at 0.56, the tip starts at 0.57, and the collar at 0.55 covers the joint.
    return Tube({{0, -0.26f, 0}, {0, 0.56f, 0}}, 0.032f, 0.045f, 5).Shade(shaft) +
           Jewel(0.05f, grade.jewel).At(0, -0.28f, 0) + Collar(0.55f, 0.085f, grade.metal) +
           Ornament(grade, 0.46f, 0.75f) + tip.At(0, 0.57f, 0);
}

Shape Shard(float radius, float height) {
    return Crystal(radius, height).Gradient(Water, Snow);
}

Shape ApprenticesTwig(const Grade& /*grade*/) {
    // The side twig starts close to the bend of the main one at 0.42, so it seems to branch off
    // there. The leaf sits near its end.
    const Shape twig =
        Tube({{0, -0.22f, 0}, {0.02f, 0.15f, 0}, {-0.04f, 0.42f, 0}, {0.03f, 0.7f, 0}}, 0.045f, 0.028f, 5) +
        Tube({{-0.03f, 0.38f, 0}, {-0.16f, 0.52f, 0}}, 0.028f, 0.02f, 4);
    return twig.Shade(Wood) + Leaf(0.24f, 0.07f, Foliage, Grass).Turned(0, 0, 25).At(-0.15f, 0.5f, 0) +
           Sphere(0.075f, 6).Shade(Lighter(Experience, 0.3f)).At(0.04f, 0.73f, 0);
}

Shape EmberWand(const Grade& grade) {
    return Wand(grade, Blaze(0.44f), Leather);
}

Shape IcicleRod(const Grade& grade) {
    // The small shard is tilted first and then mirrored, so one leans to each side of the large
    // one.
    return Wand(grade, Shard(0.095f, 0.46f) + Shard(0.05f, 0.24f).Turned(0, 0, -35).Mirrored(), Ice);
}

Shape Sparkcaller(const Grade& grade) {
    // The prong swings out to the side and back in toward 0.15 at the top, so the mirrored pair
    // closes around the lightning.
    const Shape prong =
        Tube(Bow({0, 0, 0}, {0.3f, 0.08f, 0}, {0.15f, 0.36f, 0}, 3), 0.04f, 0.015f, 4).Paint(grade.metal);
    return Wand(grade, prong.Mirrored() + Lightning(0.5f, Flame).At(0, 0.04f, 0), Gloom);
}

Shape TempestStaff(const Grade& grade) {
    // Mirrored applies to the small puff alone. The large one is already in the middle and needs
    // no double.
    const Shape cloud = Sphere(0.15f, 7).At(0, 0.17f, 0) + Sphere(0.11f, 6).At(0.16f, 0.11f, 0).Mirrored();
    const Shape flash = Lightning(0.36f, Flame);
    // One flash stands upright; the smaller one is tilted outward and mirrored, which makes three.
    return Wand(grade,
                cloud.Gradient(Storm, Smoke) + flash.At(0, 0.27f, 0) +
                    flash.Scaled(0.8f).Turned(0, 0, -48).At(0.17f, 0.16f, 0).Mirrored(),
                Storm);
}

Shape PhoenixFeather(const Grade& grade) {
    const Shape plume = Blade({{0, 0.02f}, {0.2f, 0.14f}, {0.42f, 0.12f, 0.03f}, {0.66f, 0, 0.14f}}, Flame, Danger);
    // The side plumes are the same feather at 60 percent, turned about its foot so that all three
    // spring from one point.
    return Wand(grade, plume + plume.Scaled(0.6f).Turned(0, 0, -36).Mirrored(), Danger);
}

Shape WintersSceptre(const Grade& grade) {
    Shape flake = Jewel(0.08f, Gem);
    const Shape arm = Leaf(0.3f, 0.055f, Water, Snow) + Spike({0, 0.14f, 0}, {0.1f, 0.09f, 0}, 0.028f, Snow).Mirrored();
    // Six arms, from 0 to 300 degrees. Counting in whole numbers ends the loop exactly, without a
    // seventh arm from rounding.
    for (int turn = 0; turn < 360; turn += 60) {
        flake += arm.Turned(0, 0, static_cast<float>(turn));
    }
    // The lowest arm reaches 0.3 down from a centre at 0.27. Its end is at 0.54 on the wand, below
    // the shaft's top at 0.56, so the flake is joined to it.
    return Wand(grade, flake.At(0, 0.27f, 0), Snow);
}

Shape Starfall(const Grade& grade) {
    const Shape orbit = Torus(0.3f, 0.022f, 10, 3).Turned(62, 0, -20).Paint(grade.jewel);
    const Shape stars =
        Star(0.26f, 5, Gold) + Star(0.085f, 4, White).At(0.27f, 0.25f, 0) + Star(0.065f, 4, White).At(-0.3f, 0.18f, 0);
    // Ring and stars are lifted together. The ring's 0.3 is wider than the big star's 0.26, so the
    // star fits inside.
    return Wand(grade, (stars + orbit).At(0, 0.24f, 0), Gloom);
}

}  // namespace

Series MorningStars() {
    // These functions share one signature, which is why each takes a grade.
    static constexpr auto series = std::to_array<Design>({
        {"MorningStar_Club", KnobblyClub},
        {"MorningStar_Stone", Stonebreaker},
        {"MorningStar_Log", LumberjacksPride},
        {"MorningStar_Cactus", PricklyPear},
        {"MorningStar_Oak", OldOakheart},
        {"MorningStar_Quake", Earthshaker},
        {"MorningStar_Bloom", DesertBloom},
        {"MorningStar_WorldTree", RootOfTheWorld},
    });
    return series;
}

Series Wands() {
    // The names are plain text tied to the functions only here, so renaming a function leaves its
    // entry's name as it was.
    static constexpr auto series = std::to_array<Design>({
        {"Wand_Twig", ApprenticesTwig},
        {"Wand_Ember", EmberWand},
        {"Wand_Icicle", IcicleRod},
        {"Wand_Spark", Sparkcaller},
        {"Wand_Tempest", TempestStaff},
        {"Wand_Phoenix", PhoenixFeather},
        {"Wand_Glacier", WintersSceptre},
        {"Wand_Star", Starfall},
    });
    return series;
}

}  // namespace Zentoria::Content::weapons
