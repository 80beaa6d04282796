/*
 * Builds six bats from one body and registers them. `Bat` takes a `Breed` with colours and
 * proportions and an optional ornament, and the breeds differ only in these. Eyes, mouth and most
 * ornaments are placed by the ellipsoid `Body` or by heights that fit it.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

constexpr Face Body{.center = {0, 0.85f, 0}, .radii = {0.3f, 0.28f, 0.27f}};

// Breeds are written as plain lists of values, so the order of the fields counts: swapping `fur`
// and `wings` would still compile. Values left out at the end keep their defaults, as for the cave
// bat.
struct Breed {
    Color fur;
    Color wings;
    Color iris = palette::Gold;
    float earLength = 0.3f;
    float frown = 16;
};

Model Bat(const Breed& breed, const Shape& ornament = {}) {
    // Hip and neck share the centre of the ball, so the head, which is the whole body here, turns
    // about its own middle.
    Model bat = Rigged({.height = 1.3f,
                        .hip = Body.center,
                        .neck = Body.center,
                        .shoulder = {0.22f, 0.85f, -0.04f},
                        .leg = {0.1f, 0.62f, 0}});
    // Longer ears also get wider: a length of 0.3 gives 0.12, the sand bat's 0.5 gives 0.16.
    const Shape ear = Ear(0.06f + breed.earLength * 0.2f, breed.earLength, breed.fur, breed.wings)
                          .Turned(0, 0, -22)
                          .At(0.14f, 1.03f, 0);
    // The ornament belongs to "Head" and so follows its tilt. It has to arrive painted and in the
    // model's coordinates.
    bat.Add("Head", Body.Ball(12).Shade(breed.fur) + Body.Mouth(-14, 0.085f, true) + ear.Mirrored() + ornament +
                        Body.Eyes({.size = 0.052f,
                                   .spread = 27,
                                   .pitch = 12,
                                   .frown = breed.frown,
                                   .iris = breed.iris,
                                   .hasWhites = true}));
    // The wing's root is put on the shoulder's pivot, so it stays attached while the wing beats.
    // Both places have to change together.
    bat.AddPair("Arm", BatWing(0.58f, breed.wings, breed.fur).Turned(-28, 0, 0).At(0.22f, 0.85f, -0.04f));
    // The feet are added to "Hip", so the tilt of "Head" does not move them.
    bat.Add("Hip", Spike(0.05f, 0.15f, breed.wings).Turned(170, 0, 0).At(0.1f, 0.62f, 0).Mirrored());
    return bat.Tilt("Head", {-16, 0, 0});
}

Model VampireBat() {
    const Shape collar = Facet({{0, 0}, {0.3f, 0.02f}, {0.44f, 0.36f}, {0, 0.24f}}, 0.05f, {0.2f, 0.15f})
                             .At(0, 0.72f, -0.16f)
                             .Mirrored();
    const Shape bowTie =
        Facet({{0, 0}, {0.14f, -0.08f}, {0.14f, 0.08f}}, 0.06f, {0.09f, 0}).At(0, 0.62f, 0.2f).Mirrored();
    return Bat({Color::Hex(0x463c68), Color::Hex(0xd23358), palette::Danger, 0.34f, 26},
               (collar + bowTie).Paint(palette::Danger));
}

Model FrostBat() {
    const Shape side = Body.Stick(Icicle(0.05f, 0.2f), 180, 55);
    return Bat({palette::Snow, Color::Hex(0x4aa8ec), palette::Gem, 0.22f},
               Body.Stick(Icicle(0.075f, 0.36f), 0, 68) + side);
}

Model FruitBat() {
    // The ball's top is at 1.13 and the sprig starts at 1.11, so its stem is rooted in the fur.
    const Shape sprig = Rod({}, {0, 0.14f, 0}, 0.025f, 4).Paint(palette::Wood) +
                        Leaf(0.1f, 0.3f, palette::Foliage, palette::Grass).Turned(0, 0, -50).At(0, 0.12f, 0);
    return Bat({Color::Hex(0xffa23e), palette::Foliage, palette::Grass, 0.18f, 0},
               sprig.At(0, 1.11f, 0) + Body.Cheeks(52, -10, 0.05f, palette::Danger));
}

}  // namespace

void RegisterBats() {
    Model::Register("Models/Enemies/CaveBat", [] { return Bat({Color::Hex(0x6a62b8), Color::Hex(0xb79af0)}); });
    Model::Register("Models/Enemies/SandBat", [] {
        return Bat({Color::Hex(0xb9733c), Color::Hex(0xf2a85c), palette::Fire, 0.5f});
    });
    Model::Register("Models/Enemies/VampireBat", VampireBat);
    Model::Register("Models/Enemies/FrostBat", FrostBat);
    Model::Register("Models/Enemies/FruitBat", FruitBat);
    Model::Register("Models/Enemies/FireBat", [] {
        return Bat({Color::Hex(0xd5362f), Color::Hex(0xffa62b), palette::Flame, 0.2f, 24},
                   Blaze(0.14f, 0.5f).At(0, 1.05f, 0));
    });
}

}  // namespace Zentoria::Content::Creatures
