/*
 * Builds three enemy models from one four-legged base and registers them by path. Hound makes the
 * rig, body, face and legs; SnowWolf adds ears and a tail to it, while Hellhound adds flames and
 * is itself the base of HellhoundPup and HellhoundAlpha. Shapes are added to named parts, so a
 * variant keeps what its base has put there.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

// Eyes, horns and the cheek spikes are placed from this ellipsoid and follow it. The muzzle, nose,
// teeth and ears have fixed coordinates and must be moved by hand.
constexpr Face Head{.center = {0, 0.72f, 0.34f}, .radii = {0.31f, 0.27f, 0.27f}};

/// Without ears and tail.
Model Hound(Color coat, Color muzzle, const Shape& eyes) {
    Model hound = Rigged({.height = 1.15f,
                          .hip = {0, 0.4f, 0},
                          .neck = {0, 0.55f, 0.22f},
                          .shoulder = {0.15f, 0.36f, 0.17f},
                          .leg = {0.15f, 0.36f, -0.28f},
                          .tail = {0, 0.5f, -0.4f},
                          .muzzle = Vec3(0, 0.65f, 0.7f)});
    hound.Add("Hip", Ellipsoid({0.24f, 0.22f, 0.42f}, 8).At(0, 0.42f, -0.06f).Shade(coat));
    hound.Add("Head", Head.Ball().Shade(coat) + eyes +
                          Ellipsoid({0.14f, 0.1f, 0.18f}, 8).At(0, 0.63f, 0.58f).Paint(muzzle) +
                          Sphere(0.055f, 4).At(0, 0.68f, 0.74f).Paint(palette::Ink) +
                          Spike(0.028f, 0.1f, palette::White, 3).Turned(180, 0, 0).At(0.08f, 0.58f, 0.66f).Mirrored() +
                          Head.Stick(Spike(0.11f, 0.18f, muzzle), 82, -22).Mirrored());
    const Shape leg = Lathe({{0.095f, 0}, {0.07f, 0.12f}, {0.09f, 0.42f}}, 5).Gradient(muzzle, coat);
    // The front legs are the "Arm" pair. Both offsets repeat the x and z of the rig's shoulder and
    // leg joints, so that each leg swings from its own upper end.
    hound.AddPair("Arm", leg.At(0.15f, 0, 0.17f)).AddPair("Leg", leg.At(0.15f, 0, -0.28f));
    return hound.Tilt("Head", {-10, 0, 0});
}

Model SnowWolf() {
    constexpr Color Coat = Color::Hex(0x8ea3cc);
    Model wolf = Hound(Coat, palette::Snow,
                       Head.Eyes({.size = 0.055f, .spread = 30, .pitch = 18, .frown = 22, .iris = palette::Gem}));
    wolf.Add("Head", Ear(0.11f, 0.28f, Coat, palette::Snow).Turned(0, 0, -16).At(0.16f, 0.9f, 0.3f).Mirrored());
    return wolf.Add("Tail", Blaze(0.15f, 0.55f, Coat, palette::White).Turned(-35, 0, 0).At(0, 0.46f, -0.38f));
}

Model Hellhound(Color coat, Color flame, Color flameTip) {
    Model hound = Hound(coat, palette::Darker(coat, 0.45f), GlowingEyes(Head, 0.06f, flameTip, 20, 30));
    hound.Add("Head", Blaze(0.11f, 0.36f, flame, flameTip).At(0, 0.93f, 0.3f));
    hound.Add("Hip", Blaze(0.1f, 0.3f, flame, flameTip).At(0, 0.58f, -0.02f).Repeated(2, {0, -0.03f, -0.2f}));
    // The rod starts on the rig's tail joint, and the flame sits at y 0.64, a little below the
    // rod's end at 0.68, to leave no gap.
    return hound.Add("Tail", Rod({0, 0.5f, -0.4f}, {0, 0.68f, -0.6f}, 0.04f, 4).Paint(coat) +
                                 Blaze(0.11f, 0.36f, flame, flameTip).At(0, 0.64f, -0.6f));
}

Model HellhoundPup() {
    constexpr Color Coat = Color::Hex(0xc23a3a);
    Model hound = Hellhound(Coat, palette::Fire, palette::Flame);
    return hound.Add("Head", Ear(0.1f, 0.26f, Coat, palette::Fire).Turned(0, 0, -42).At(0.2f, 0.86f, 0.3f).Mirrored());
}

Model HellhoundAlpha() {
    Model alpha = Hellhound(Color::Hex(0x5e5078), palette::Lava, palette::Flame);
    alpha.Add("Head", Horns(Head, 0.36f, 0.085f, palette::Bone));
    const Shape collar =
        Torus(0.25f, 0.06f, 8, 4).Paint(palette::Gold) + Ruff(0.24f, Blaze(0.11f, 0.34f), 72, 9).At(0, -0.06f, 0);
    // The collar is built flat around the origin, so it has to be turned before it is moved to the
    // neck.
    return alpha.Add("Hip", collar.Turned(62, 0, 0).At(0, 0.6f, 0.17f)).Resize("Rig", 2.1f);
}

}  // namespace

void RegisterHounds() {
    Model::Register("Models/Enemies/SnowWolf", SnowWolf);
    Model::Register("Models/Enemies/Hellhound", HellhoundPup);
    Model::Register("Models/Enemies/HellhoundAlpha", HellhoundAlpha);
}

}  // namespace Zentoria::Content::Creatures
