/*
 * Builds two birds from a common body and registers them. The base sets up the rig, trunk, face,
 * wings and legs; each bird then adds its own comb and tail to the named parts. The king is also
 * crowned, collared and enlarged.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

constexpr Face Head{.center = {0, 0.8f, 0.14f}, .radii = Vec3(0.25f)};

/// Without comb and tail. It moves on the plant rig, whose gait is a waddle and whose strike is a peck.
Model Fowl(Color body, Color head, Color wings, float frown) {
    // The joints match the shapes added below, such as the leg at x 0.13 in both. Moving one
    // without the other would make a limb swing about the wrong point.
    Model fowl = Rigged({.height = 1.2f,
                         .hip = {0, 0.3f, 0},
                         .neck = {0, 0.6f, 0.1f},
                         .shoulder = {0.3f, 0.56f, 0.04f},
                         .hand = {0.4f, 0.3f, 0},
                         .leg = {0.13f, 0.25f, 0},
                         .tail = {0, 0.5f, -0.28f}});
    fowl.Add("Hip", Ellipsoid({0.34f, 0.3f, 0.38f}).At(0, 0.46f, -0.02f).Shade(body));
    fowl.Add("Head", Head.Ball().Shade(head) + Head.Eyes({.size = 0.05f, .spread = 33, .pitch = 14, .frown = frown}) +
                         Head.Stick(Spike(0.09f, 0.19f, palette::Gold), 0, -4) +
                         Ellipsoid({0.05f, 0.085f, 0.05f}, 6).At(0, 0.65f, 0.37f).Paint(palette::Danger));
    // The first turn makes the leaf face sideways; the second swings its tip down along the body.
    fowl.AddPair("Arm", Leaf(0.16f, 0.42f, body, wings).Turned(0, 90, 0).Turned(-20, 0, -140).At(0.27f, 0.62f, 0.04f));
    fowl.AddPair("Leg", (Lathe({{0.035f, 0}, {0.04f, 0.25f}}, 4) +
                         Facet(StarOutline(0.14f, 0.05f, 3), 0.07f).Turned(90, 0, 0).At(0, 0.03f, 0.05f))
                            .Paint(palette::Fire)
                            .At(0.13f, 0, 0));
    return fowl.Tilt("Head", {-10, 0, 0});
}

Model Chicken() {
    Model chicken = Fowl(palette::Cream, palette::White, palette::CutWood, 20);
    const Shape lobe = Ellipsoid({0.05f, 0.11f, 0.07f}, 6).Paint(palette::Danger);
    // The lobes run over the skull in one line: 58 and 84 degrees up from the front, then 66 up
    // from the back, which is 114 from the front.
    chicken.Add("Head", Head.Stick(lobe, 0, 58) + Head.Stick(lobe.Scaled(1.25f), 0, 84) + Head.Stick(lobe, 180, 66));
    const Shape feather = Leaf(0.1f, 0.38f, palette::Cream, palette::CutWood);
    // The outer feather is mirrored before the fan is tilted, so all three tip backward together.
    return chicken.Add("Tail", (feather + feather.Turned(0, 0, 35).Mirrored()).Turned(-35, 0, 0).At(0, 0.52f, -0.3f));
}

Model RoosterKing() {
    Model king = Fowl(Color::Hex(0xc9482c), Color::Hex(0xffe9b8), Color::Hex(0x2a6f9e), 28);
    // The comb spans 0.99 to 1.33. It therefore starts inside the skull and rises through the
    // crown, whose points end near 1.18.
    king.Add("Head", Crown(0.16f).At(0, 1.0f, 0.12f) +
                         Ellipsoid({0.06f, 0.17f, 0.11f}, 6).At(0, 1.16f, 0.12f).Paint(palette::Danger));
    // The collar belongs to the trunk, not the head, so it stays in place when the head pecks.
    king.Add("Hip",
             Ruff(0.14f, Leaf(0.1f, 0.28f, palette::Gold, palette::Fire), 118, 9).Turned(18, 0, 0).At(0, 0.7f, 0.1f));
    const Shape plume = Leaf(0.14f, 0.85f, Color::Hex(0x24558f), Color::Hex(0x38e0b0)).Bent({0, 0, -0.25f});
    // One plume becomes five: a middle one and two mirrored pairs that get shorter as they fan out
    // by 28 and 56 degrees.
    king.Add("Tail",
             (plume + plume.Scaled(0.92f).Turned(4, 0, 28).Mirrored() + plume.Scaled(0.8f).Turned(8, 0, 56).Mirrored())
                 .Turned(-15, 0, 0)
                 .At(0, 0.5f, -0.3f));
    return king.Resize("Rig", 2.1f);
}

}  // namespace

void RegisterFowl() {
    Model::Register("Models/Enemies/Chicken", Chicken);
    Model::Register("Models/Enemies/RoosterKing", RoosterKing);
}

}  // namespace Zentoria::Content::Creatures
