/*
 * Builds the large tree and stone enemies and registers them. Both trees start from the same
 * walking trunk, which is already rigged and enlarged, and add a face and a top of their own. The
 * golem has a separate rig and is stacked from blocks and rocks. The trunk alone is not
 * registered.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

// Never drawn: it stands in for the trunk when features are placed. Its radius of 0.37 is close to
// the bark's, and its great height keeps the surface nearly upright around the face.
constexpr Face Bole{.center = {0, 0.62f, 0}, .radii = {0.37f, 0.8f, 0.37f}};

/// A walking trunk without face and top.
Model Treant(Color bark) {
    Model tree = Rigged({.height = 1.6f,
                         .hip = {0, 0.25f, 0},
                         .neck = {0, 1.0f, 0},
                         .shoulder = {0.32f, 0.75f, 0},
                         .hand = {0.62f, 0.35f, 0.1f},
                         .leg = {0.18f, 0.28f, 0}});
    tree.Add("Hip", Lathe({{0, 0.18f}, {0.42f, 0.16f}, {0.36f, 0.4f}, {0.365f, 0.66f}, {0.34f, 1.02f}, {0, 1.0f}}, 12)
                            .Shade(bark)
                            .Speckled(0.05f) +
                        Bole.Stick(Spike(0.055f, 0.2f, palette::Lighter(bark, 0.15f), 5), 0, 2));
    const Vec3 wrist{0.62f, 0.4f, 0.1f};
    // The twigs lean 150 degrees, so they hang from the wrist like fingers. Shading the sum gives
    // arm and twigs the same bark.
    tree.AddPair("Arm", (Tube({{0.3f, 0.76f, 0}, {0.58f, 0.7f, 0}, wrist}, 0.1f, 0.085f, 5) +
                         Ruff(0.05f, Spike(0.055f, 0.24f, bark), 150, 3).At(wrist))
                            .Shade(bark));
    // Each foot is a pair of roots, a long one reaching forward and a short one to the side and
    // back, whose thick ends start under the trunk.
    tree.AddPair("Leg", (Tube({{0.18f, 0.3f, 0}, {0.24f, 0.09f, 0.08f}, {0.3f, 0.03f, 0.42f}}, 0.17f, 0.04f, 5) +
                         Tube({{0.22f, 0.16f, 0}, {0.52f, 0.02f, -0.12f}}, 0.12f, 0.03f, 4))
                            .Paint(palette::Darker(bark, 0.15f)));
    return tree.Tilt("Hip", {-8, 0, 0}).Resize("Rig", EliteSize);
}

Model WoodKing() {
    Model king = Treant(palette::Wood);
    // The nose from the base sits at pitch 2, so eyes at 10 and a mouth at -6 leave it between
    // them.
    king.Add(
        "Hip",
        Bole.Eyes({.size = 0.052f, .spread = 27, .pitch = 10, .frown = 24, .iris = palette::Grass, .hasWhites = true}) +
            Bole.Mouth(-6, 0.13f, true));
    constexpr Face Canopy{.center = {0, 1.22f, -0.1f}, .radii = {0.42f, 0.29f, 0.38f}};
    const Shape clump = Ellipsoid({0.26f, 0.21f, 0.26f}, 8);
    const Shape apple = Sphere(0.06f, 6).Paint(palette::Danger);
    // The leaf masses are joined before the gradient, so it runs across them as one crown. Apples
    // and crown come after it and keep their own colours. The canopy's underside at 0.93 dips
    // below the trunk's top at about 1.02, which closes the joint.
    king.Add("Head", (Canopy.Ball() + clump.At(0.38f, 1.12f, -0.06f).Mirrored() + clump.At(0, 1.1f, -0.4f))
                             .Gradient(palette::Foliage, palette::Lighter(palette::Grass, 0.1f)) +
                         Canopy.Stick(apple, -25, 15) + apple.At(0.42f, 1.2f, 0.16f) + apple.At(-0.54f, 1.22f, 0.06f) +
                         Crown(0.19f).At(0, 1.46f, -0.06f));
    return king.AddPair("Arm",
                        Leaf(0.08f, 0.24f, palette::Foliage, palette::Grass).Turned(0, 0, -40).At(0.6f, 0.74f, 0));
}

Model Deadwood() {
    constexpr Color Bark = Color::Hex(0x756688);
    Model tree = Treant(Bark);
    tree.Add("Hip", GlowingEyes(Bole, 0.075f, palette::Poison, 12, 28) + Grin(Bole, -5, 44, 13, palette::Poison));
    // Both side twigs start within the main branch, so their open ends stay hidden.
    const Shape bough = Tube({{0.15f, 0.95f, 0}, {0.4f, 1.22f, 0}, {0.4f, 1.48f, 0}, {0.56f, 1.7f, 0}}, 0.13f, 0, 5) +
                        Tube({{0.38f, 1.2f, 0}, {0.66f, 1.26f, 0.05f}, {0.78f, 1.46f, 0.05f}}, 0.07f, 0, 4) +
                        Tube({{0.4f, 1.42f, 0}, {0.2f, 1.62f, 0}}, 0.05f, 0, 4);
    const Shape lantern = Rod({0, 0.1f, 0}, {0, 0.24f, 0}, 0.012f, 3).Paint(palette::Ink) +
                          Crystal(0.085f, 0.22f).At(0, -0.08f, 0).Paint(palette::Flame);
    // Flipping yields only the left-hand copy, unlike mirroring, which keeps both. That lets the
    // left bough be smaller and shifted, so the tree looks uneven. The lantern is added after the
    // shading to keep its colours; its rod ends at 1.02 + 0.24 = 1.26, right at the side twig's
    // bend.
    tree.Add("Head", (bough + bough.Flipped().Scaled(0.92f).At(0, 0.02f, -0.05f) +
                      Ruff(0.27f, Spike(0.1f, 0.22f, Bark), 10, 7).At(0, 0.98f, 0))
                             .Shade(Bark) +
                         lantern.At(0.68f, 1.02f, 0.06f));
    return tree.Add("ArmL", Dome({0.15f, 0.1f, 0.15f}, 8, 2).Shade(palette::Danger).At(-0.54f, 0.79f, 0));
}

Model SandGolem() {
    constexpr Color Sandstone = Color::Hex(0xd89a58);
    constexpr Color Turquoise = Color::Hex(0x2fd0d0);
    Model golem = Rigged({.height = 1.45f,
                          .hip = {0, 0.35f, 0},
                          .neck = {0, 0.95f, 0.08f},
                          .shoulder = {0.45f, 0.88f, 0},
                          .hand = {0.66f, 0.32f, 0.08f},
                          .leg = {0.2f, 0.36f, 0}});
    const auto block = [&](Vec3 size) { return BevelledBox(size, 0.06f).Shade(Sandstone).Speckled(0.05f); };
    golem.Add("Hip", block({0.56f, 0.66f, 0.46f}).Tapered(1.4f).At(0, 0.64f, 0) +
                         Facet(StarOutline(0.16f, 0.11f, 4), 0.14f).At(0, 0.66f, 0.29f).Paint(Turquoise));
    // Built around its own origin and lifted onto the head later. The gold bands are 0.29 deep
    // against the cloth's 0.26, so they stand out from it.
    const Shape headdress =
        Extrude(Symmetric({{0.3f, -0.2f}, {0.38f, -0.04f}, {0.22f, 0.26f}}), 0.26f, 0.03f).Shade(palette::Blue) +
        Box({0.46f, 0.09f, 0.4f}).At(0, 0.17f, 0.13f).Paint(palette::Gold) +
        Icicle(0.06f, 0.22f).Paint(palette::Gold).At(0, 0.2f, 0.28f) +
        Box({0.7f, 0.05f, 0.29f}).At(0, -0.12f, 0).Repeated(2, {0, 0.12f, 0}).Paint(palette::Gold);
    // The eyes need a round face, but this head is a box. A sphere of radius 1 centred at z -0.66
    // touches the box's front at 0.14 + 0.2 = 0.34 and is almost flat there. A spread of 5.2
    // degrees puts the eyes about 0.09 from the middle.
    golem.Add("Head", block({0.42f, 0.38f, 0.4f}).At(0, 1.12f, 0.14f) + headdress.At(0, 1.14f, 0.02f) +
                          Box({0.2f, 0.035f, 0.02f}).At(0, 1.02f, 0.34f).Paint(Maw) +
                          GlowingEyes({.center = {0, 1.15f, -0.66f}, .radii = Vec3(1)}, 0.052f, palette::Gem, 0, 5.2f));
    // The arm is a stack of separate stones. The bracelet is 0.02 wider and deeper than the fist,
    // so it shows all round.
    golem.AddPair("Arm", Rock(Vec3(0.22f), 3).Shade(Sandstone).At(0.52f, 0.86f, 0) +
                             Rock(Vec3(0.15f), 5).Shade(Sandstone).At(0.62f, 0.62f, 0) +
                             block({0.32f, 0.36f, 0.34f}).At(0.66f, 0.32f, 0.08f) +
                             Box({0.34f, 0.07f, 0.36f}).At(0.66f, 0.42f, 0.08f).Paint(Turquoise));
    // Half of the height of 0.36 lies on either side of 0.18, so the sole is at 0 and the top
    // meets the leg joint at 0.36.
    golem.AddPair("Leg", block({0.28f, 0.36f, 0.36f}).At(0.2f, 0.18f, 0.02f));
    return golem.Tilt("Head", {-12, 0, 0}).Resize("Rig", 2);
}

}  // namespace

void RegisterGiants() {
    Model::Register("Models/Enemies/WoodKing", WoodKing);
    Model::Register("Models/Enemies/Deadwood", Deadwood);
    Model::Register("Models/Enemies/SandGolem", SandGolem);
}

}  // namespace Zentoria::Content::Creatures
