/*
 * Builds six plant enemies and registers them by path. Mandrake, Cactus and Pumpkin are built from
 * scratch, with body and face together in the "Hip" part and only the growth on top in "Head".
 * Snapflower, MoonOrchid and Maneater start from Flower, which makes stalk, leaves and petal ring,
 * and then add their faces to its "Head".
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

constexpr Color Sap = Color::Hex(0x8fe05a);

Model Mandrake() {
    constexpr Face Root{.center = {0, 0.42f, 0}, .radii = {0.35f, 0.33f, 0.33f}};
    constexpr Color Flesh = Color::Hex(0xf5bd78);
    Model root = Rigged({.height = 1.15f,
                         .hip = {0, 0.15f, 0},
                         .neck = {0, 0.72f, 0},
                         .shoulder = {0.3f, 0.36f, 0},
                         .leg = {0.13f, 0.2f, 0}});
    root.Add("Hip", Root.Ball(12).Gradient(palette::Darker(Flesh, 0.1f), palette::Cream) +
                        Root.Eyes({.size = 0.062f, .spread = 28, .pitch = 16, .frown = -16}) +
                        Root.Spot({0.065f, 0.08f}, Maw, 0, -8) + Root.Cheeks(48, -4, 0.055f));
    const Shape leaf = Leaf(0.15f, 0.55f, palette::Foliage, Sap);
    root.Add("Head",
             (Ruff(0.02f, leaf.Bent({0, 0, 0.14f}), 28, 3).Turned(0, 60, 0) + leaf.Scaled(0.9f)).At(0, 0.7f, 0));
    // The path starts on the rig's shoulder joint, (0.3, 0.36, 0), so that the arm stays attached
    // as it swings. Move the two together.
    root.AddPair(
        "Arm",
        Tube(Bow({0.3f, 0.36f, 0}, {0.5f, 0.34f, 0.04f}, {0.53f, 0.54f, 0.06f}, 2), 0.07f, 0.015f, 4).Paint(Flesh));
    root.AddPair("Leg",
                 Tube({{0.12f, 0.2f, 0}, {0.17f, 0.05f, 0.03f}, {0.22f, 0.02f, 0.2f}}, 0.1f, 0.025f, 4).Paint(Flesh));
    return root.Tilt("Hip", {-8, 0, 0});
}

Model Cactus() {
    constexpr Face Trunk{.center = {0, 0.58f, 0}, .radii = {0.32f, 0.5f, 0.3f}};
    constexpr Color Green = Color::Hex(0x45b862);
    Model cactus = Rigged({.height = 1.25f,
                           .hip = {0, 0.12f, 0},
                           .neck = {0, 1.05f, 0},
                           .shoulder = {0.26f, 0.5f, 0},
                           .leg = {0.13f, 0.14f, 0}});
    Shape trunk = Trunk.Ball(12).Shade(Green) + Trunk.Eyes({.size = 0.06f, .spread = 27, .pitch = 16, .frown = 20}) +
                  Trunk.Spot({0.05f, 0.07f}, Maw, 0, -2);
    // Each pair is a heading and a pitch in degrees on the trunk. Headings from 45 to 155 keep the
    // spines off the face, which looks along heading 0, and off the centre line, where a mirrored
    // spine would land on its twin. Five places give ten spines.
    for (const Vec2& place : {Vec2(62, 42), Vec2(45, -22), Vec2(120, 25), Vec2(155, 48), Vec2(150, -8)}) {
        trunk += Trunk.Stick(Spike(0.03f, 0.13f, palette::Cream, 3), place.x, place.y).Mirrored();
    }
    cactus.Add("Hip", trunk);
    // Petals and centre are put together at the origin and lifted as one to 1.09, just over the
    // trunk's top at 0.58 + 0.5 = 1.08.
    cactus.Add("Head", (Facet(StarOutline(0.2f, 0.11f, 6), 0.1f).Turned(-80, 0, 0).Paint(Color::Hex(0xff6fa8)) +
                        Dome(Vec3(0.07f), 6, 1).At(0, 0.03f, 0).Paint(palette::Flame))
                           .At(0, 1.09f, 0));
    const Shape arm =
        Tube({{0.24f, 0.5f, 0}, {0.46f, 0.5f, 0}, {0.53f, 0.6f, 0}, {0.53f, 0.82f, 0}}, 0.1f, 0.1f, 5).Shade(Green);
    // The spine shares its x of 0.53 with the end of the arm's path, so a change to that end has
    // to be made here too.
    cactus.AddPair("Arm", arm + Spike(0.028f, 0.13f, palette::Cream, 3).At(0.53f, 0.85f, 0));
    cactus.AddPair("Leg", Dome({0.12f, 0.16f, 0.16f}, 6, 2).Shade(palette::Darker(Green, 0.2f)).At(0.14f, 0, 0.05f));
    return cactus.Tilt("Hip", {-7, 0, 0});
}

Model Pumpkin() {
    constexpr Face Gourd{.center = {0, 0.38f, 0}, .radii = {0.48f, 0.38f, 0.45f}};
    constexpr Color Rind = Color::Hex(0xff8a22);
    Model pumpkin = Rigged({.height = 1.0f, .hip = {0, 0.2f, 0}, .neck = {0, 0.72f, 0}});
    const Shape lobe = Ellipsoid({0.23f, 0.37f, 0.26f}, 8).At(0, 0.39f, 0.24f).Shade(palette::Darker(Rind, 0.05f));
    // Each lobe already stands 0.24 in front of the axis, so turning it swings it around the gourd
    // instead of spinning it in place. At 88 and 148 degrees, with mirror images, four lobes cover
    // sides and back and leave the front free for the face.
    pumpkin.Add("Hip", Gourd.Ball(12).Shade(Rind) + lobe.Turned(0, 88, 0).Mirrored() +
                           lobe.Turned(0, 148, 0).Mirrored() + GlowingEyes(Gourd, 0.08f, palette::Flame, 26) +
                           Grin(Gourd, 2, 42, 22, Maw));
    pumpkin.Add("Head",
                Tube(Bow({0, 0.7f, 0}, {0, 0.95f, 0}, {0.13f, 0.98f, 0}, 2), 0.09f, 0.05f, 5).Shade(palette::Foliage) +
                    Leaf(0.13f, 0.34f, palette::Foliage, Sap).Turned(-55, 70, 0).At(-0.03f, 0.76f, 0));
    return pumpkin;
}

// Snapflower and MoonOrchid share this face. Its centre has the same height, 0.88, as the petal
// ring in Flower, and the two must move together.
constexpr Face Bloom{.center = {0, 0.88f, 0.06f}, .radii = {0.28f, 0.27f, 0.24f}};

/// A stalk with leaves, under a ring of `count` petals.
Model Flower(const Shape& petal, int count, Color leaves) {
    Model flower = Rigged({.height = 1.35f,
                           .hip = {0, 0.1f, 0},
                           .neck = {0, 0.72f, 0},
                           .shoulder = {0.04f, 0.32f, 0},
                           .leg = {0.06f, 0.12f, 0},
                           .muzzle = Vec3(0, 0.9f, 0.45f)});
    flower.Add("Hip", Tube(Bow({0, 0.06f, 0}, {0, 0.45f, -0.18f}, {0, 0.78f, 0}, 3), 0.1f, 0.065f, 5).Shade(leaves));
    // The order matters: one petal is laid nearly flat and pushed 0.15 out from the axis, copied
    // around it, and only then is the finished ring stood up to face forward and lifted to the
    // bloom's height.
    flower.Add(
        "Head",
        petal.Turned(0, 180, 0).Turned(80, 0, 0).At(0, 0, 0.15f).Around(count).Turned(-90, 180, 0).At(0, 0.88f, 0));
    // Two separate turns, because rotations do not commute: the leaf first leans by 35 degrees,
    // then that leaning leaf rolls by 68 to the side.
    flower.AddPair("Arm", Leaf(0.13f, 0.45f, leaves, palette::Lighter(leaves, 0.35f))
                              .Turned(-35, 0, 0)
                              .Turned(0, 0, -68)
                              .At(0.04f, 0.28f, -0.04f));
    flower.AddPair(
        "Leg",
        Dome({0.12f, 0.13f, 0.18f}, 6, 2).Shade(palette::Darker(leaves, 0.2f)).Turned(0, 25, 0).At(0.12f, 0, 0.04f));
    return flower.Tilt("Head", {-24, 0, 0});
}

Model Snapflower() {
    Model flower = Flower(Leaf(0.15f, 0.38f, palette::Danger, Color::Hex(0xff7a9c)), 7, palette::Foliage);
    return flower.Add("Head", Bloom.Ball().Shade(palette::Flame) +
                                  Bloom.Eyes({.size = 0.052f, .spread = 28, .pitch = 16, .frown = 22}) +
                                  Bloom.Mouth(-10, 0.12f, true));
}

Model MoonOrchid() {
    Model orchid = Flower(Leaf(0.2f, 0.52f, Color::Hex(0x6a58e0), palette::Ice), 5, Color::Hex(0x2fa8a0));
    const Shape crescent = Tube(Bow({-0.17f, 0.2f, 0}, {0, -0.17f, 0}, {0.17f, 0.2f, 0}, 4), 0.04f, 0.04f, 4)
                               .Paint(palette::Flame)
                               .At(0, 1.14f, 0.16f);
    orchid.Add("Head", Bloom.Ball().Shade(palette::Snow) +
                           Bloom.Eyes({.size = 0.056f, .spread = 28, .pitch = 6, .iris = palette::Experience}) +
                           Bloom.Smile(-22, 0.05f) + Bloom.Cheeks(50, -16, 0.045f) + crescent);
    return orchid.Resize("Rig", UniqueSize);
}

Model Maneater() {
    constexpr Face Pod{.center = {0, 0.92f, 0.14f}, .radii = {0.42f, 0.36f, 0.38f}};
    constexpr Color Skin = Color::Hex(0xd6356a);
    Model maneater = Flower(Leaf(0.15f, 0.5f, palette::Foliage, Sap), 9, palette::Foliage);
    Shape pod = Pod.Ball(14).Shade(Skin) + Grin(Pod, -2, 62, 42, Maw) +
                GlowingEyes(Pod, 0.062f, palette::Flame, 26, 27) + Crown(0.15f).At(0, 1.24f, 0.1f);
    for (const Vec2& place : {Vec2(68, 40), Vec2(95, 10), Vec2(135, 40)}) {
        pod += Pod.Spot(Vec2(0.07f), palette::Cream, place.x, place.y).Mirrored();
    }
    for (const Vec2& place : {Vec2(14, -36), Vec2(40, -17)}) {
        // Turned before it is stuck on, so the 60 degrees are measured against the pod's surface
        // and not against the world.
        pod += Pod.Stick(Spike(0.05f, 0.17f, palette::White).Turned(-60, 0, 0), place.x, place.y).Mirrored();
    }
    // Goes into the same part as the leaves that Flower made, which stay. The blossom sits at y
    // 0.56, 0.04 under the vine's end, so that it encloses the tip.
    const Shape vine = Tube(Bow({0.05f, 0.12f, 0}, {0.75f, 0.05f, 0.1f}, {0.66f, 0.6f, 0.15f}), 0.06f, 0.03f, 4)
                           .Shade(palette::Foliage) +
                       Blaze(0.11f, 0.3f, Skin, palette::Blossom).At(0.66f, 0.56f, 0.15f);
    return maneater.Add("Head", pod).AddPair("Arm", vine).Resize("Rig", EliteSize);
}

}  // namespace

void RegisterPlants() {
    Model::Register("Models/Enemies/Mandrake", Mandrake);
    Model::Register("Models/Enemies/Cactus", Cactus);
    Model::Register("Models/Enemies/Pumpkin", Pumpkin);
    Model::Register("Models/Enemies/Snapflower", Snapflower);
    Model::Register("Models/Enemies/MoonOrchid", MoonOrchid);
    Model::Register("Models/Enemies/Maneater", Maneater);
}

}  // namespace Zentoria::Content::Creatures
