/*
 * Builds four spooks and registers them by path. Ghost and Wraith both start from Sheet, a
 * floating body without legs, and add their faces to its "Hip", where the head already is. Mimic
 * and Snowman have rigs of their own: the mimic's "Head" is its lid, which opens at the hinge, and
 * the snowman's is a ball of its own above the belly.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

constexpr Face Spirit{.center = {0, 0.85f, 0}, .radii = {0.36f, 0.36f, 0.34f}};

/// A sheet with a ragged hem, which floats.
Model Sheet(Color top, Color hem) {
    Model ghost = Rigged({.height = 1.3f,
                          .hip = {0, 0.7f, 0},
                          .neck = {0, 0.8f, 0},
                          .shoulder = {0.3f, 0.66f, 0.05f},
                          .tail = {0, 0.7f, 0}});
    // The profile begins on the axis at y 0.45, above the hem at 0.36, which closes the sheet with
    // a hollow underside. Twelve sides give two for each of the six waves below, the fewest that
    // can show them.
    const Shape skirt =
        Lathe({{0, 0.45f}, {0.42f, 0.36f}, {0.42f, 0.36f}, {0.36f, 0.6f}, {0.35f, 0.85f}}, 12).Warped([](Vec3 point) {
            // 0 at y 0.6 and 1 at the hem, so the ripple and the backward drift grow towards the
            // hem, where y runs from 0.36 - 0.07 = 0.29 to 0.43.
            const float hang = Math::InverseLerp(0.6f, 0.36f, point.y);
            return Vec3(point.x, point.y + 0.07f * hang * std::cos(6 * std::atan2(point.x, point.z)),
                        point.z * 0.95f - 0.1f * hang);
        });
    ghost.Add("Hip", Spirit.Ball(12).Paint(top) + skirt.Gradient(hem, top));
    ghost.AddPair("Arm", Tube({{0.3f, 0.66f, 0.05f}, {0.53f, 0.68f, 0.16f}}, 0.1f, 0.05f, 5).Paint(top));
    return ghost.Tilt("Hip", {-10, 0, 0});
}

Model Ghost() {
    Model ghost = Sheet(palette::White, palette::Ice);
    ghost.Add("Hip", Spirit.Eyes({.size = 0.066f, .spread = 27, .pitch = 14, .tall = 1.5f}) + Spirit.Mouth(-8, 0.1f) +
                         Spirit.Cheeks(50, -6, 0.055f));
    return ghost.Add("Hip", Blaze(0.13f, 0.34f, palette::White, palette::White).At(0, 1.08f, -0.04f));
}

Model Wraith() {
    constexpr Color Shroud = Color::Hex(0x7a5cd0);
    constexpr Color Glow = Color::Hex(0x6dffd8);
    Model wraith = Sheet(palette::Darker(Shroud, 0.8f), Glow);
    // How far the hood reaches down at each heading: 48 degrees at heading 20, 94 halfway at 47.5,
    // and 140 at 75. That leaves it open before the face and closed at the sides, alike on both.
    const auto rim = [](float heading) {
        return Math::Lerp(48.0f, 140.0f, Math::SmoothStep(Math::InverseLerp(20, 75, std::abs(heading))));
    };
    wraith.Add("Hip", Shell(Spirit.radii * 1.2f, rim, 14, 4).Shade(Shroud).At(Spirit.center) +
                          Spike(0.26f, 0.42f, Shroud, 6).Turned(-35, 0, 0).At(0, 1.13f, -0.12f) +
                          GlowingEyes(Spirit, 0.066f, Glow, 14) + Spirit.Spot({0.055f, 0.1f}, Glow, 0, -16));
    const Shape blade =
        Facet({{0, -0.08f}, {0.25f, -0.04f}, {0.5f, -0.2f}, {0.32f, 0.1f}, {0, 0.1f}}, 0.05f, {0.28f, 0.02f})
            .Shade(palette::Steel);
    // Part of the body and not of an arm, so it moves with the "Hip". Its x of 0.55 puts it beside
    // the hand, whose path ends at 0.53.
    wraith.Add("Hip", Pole(palette::Leather, blade).Turned(0, 0, -8).At(0.55f, 0.62f, 0.18f));
    return wraith.Resize("Rig", UniqueSize);
}

Model Mimic() {
    // Upper back edge of the chest. As the neck joint it is the point about which the tilt below
    // opens the lid.
    constexpr Vec3 Hinge{0, 0.46f, -0.32f};
    Model mimic = Rigged({.height = 1.1f, .hip = {0, 0.2f, 0}, .neck = Hinge});
    const Shape teeth = Spike(0.06f, 0.16f, palette::White).At(-0.32f, 0, 0.27f).Repeated(5, {0.16f, 0, 0}) +
                        Spike(0.055f, 0.13f, palette::White).At(0.38f, 0, 0.1f).Repeated(2, {0, 0, -0.17f}).Mirrored();
    // The scaling flattens the tube and halves its heights, so the path is drawn twice as high:
    // 0.9 becomes 0.45, just inside the rim at 0.46, and the tip hangs at 0.225 before the chest's
    // front.
    const Shape tongue =
        Tube({{0, 0.9f, -0.1f}, {0, 1.12f, 0.3f}, {0.05f, 0.9f, 0.46f}, {0.08f, 0.45f, 0.5f}}, 0.13f, 0.1f)
            .Scaled(1.2f, 0.5f, 1);
    const Shape coin = Cylinder(0.075f, 0.03f, 6).Paint(palette::Gold).Turned(20, 0, 10);
    mimic.Add("Hip", BevelledBox({0.92f, 0.46f, 0.68f}, 0.04f).At(0, 0.23f, 0).Shade(palette::Wood) +
                         Box({0.8f, 0.02f, 0.56f}).At(0, 0.46f, 0).Paint(Maw) +
                         Box({0.12f, 0.45f, 0.72f}).At(0.36f, 0.225f, 0).Paint(palette::Gold).Mirrored() +
                         teeth.At(0, 0.46f, 0) + tongue.Shade(Color::Hex(0xff5d7e)) +
                         coin.At(0.22f, 0.49f, 0.05f).Mirrored());

    // The half outline is 0.34 deep, half the chest's 0.68, and the quarter turn lays its length
    // along x. Being 1 long, it takes its width straight from the scale: 0.92 for the lid, 0.12
    // for the straps.
    const Shape arch =
        Extrude(Symmetric({{0.34f, 0}, {0.34f, 0.12f}, {0.26f, 0.26f}, {0.1f, 0.35f}}), 1).Turned(0, 90, 0);
    const Shape eye = Sphere(0.11f, 8).Paint(palette::Flame) +
                      Ellipsoid({0.03f, 0.075f, 0.03f}, 6).At(0, -0.02f, 0.095f).Paint(palette::Ink) +
                      Box({0.25f, 0.05f, 0.14f}).Turned(0, 0, 20).At(0, 0.09f, 0.04f).Paint(palette::Leather);
    mimic.Add("Head", arch.Scaled(0.92f, 1, 1).At(0, 0.46f, 0).Shade(palette::Wood) +
                          arch.Scaled(0.12f, 1.07f, 1.07f).At(0.36f, 0.455f, 0).Paint(palette::Gold).Mirrored() +
                          Box({0.8f, 0.02f, 0.58f}).At(0, 0.455f, 0).Paint(Maw) +
                          teeth.Turned(0, 0, 180).At(0, 0.46f, 0.02f) + eye.At(0.17f, 0.64f, 0.31f).Mirrored());
    return mimic.Tilt("Head", {-30, 0, 0}).Resize("Rig", EliteSize);
}

Model Snowman() {
    constexpr Face Head{.center = {0, 1.0f, 0}, .radii = {0.32f, 0.28f, 0.3f}};
    constexpr Face Belly{.center = {0, 0.4f, 0}, .radii = {0.46f, 0.42f, 0.44f}};
    Model snowman = Rigged({.height = 1.55f,
                            .hip = {0, 0.2f, 0},
                            .neck = {0, 0.78f, 0},
                            .shoulder = {0.36f, 0.6f, 0},
                            .tail = {0, 0.78f, -0.2f}});
    snowman.Add("Hip", Belly.Ball(14).Gradient(palette::Ice, palette::White) +
                           Belly.Spot(Vec2(0.05f), palette::Ink, 0, 24) + Belly.Spot(Vec2(0.05f), palette::Ink, 0, 2) +
                           Torus(0.25f, 0.075f, 10, 4).At(0, 0.77f, 0).Paint(palette::Danger) +
                           Box({0.14f, 0.32f, 0.05f}).Turned(-38, 25, 0).At(0.2f, 0.64f, 0.33f).Paint(palette::Danger));
    const Shape hat = Cylinder(0.3f, 0.035f, 10).Paint(palette::Basalt) +
                      Drum(0.18f, 0.22f, 0.32f, 10).Shade(palette::Basalt) +
                      Lathe({{0.195f, 0.03f}, {0.205f, 0.12f}}).Paint(palette::Gem);
    snowman.Add("Head",
                Head.Ball(12).Paint(palette::White) +
                    Head.Eyes({.size = 0.05f, .spread = 28, .pitch = 14, .frown = 28, .iris = palette::Danger}) +
                    Head.Stick(Spike(0.06f, 0.28f, palette::Fire, 6), 0, -2) + Grin(Head, -20, 36, 16, palette::Ink) +
                    hat.Turned(-12, 0, -10).At(0.03f, 1.22f, -0.04f));
    // Shared by the arm and both twigs, so the fork stays joined when it is moved.
    const Vec3 wrist{0.68f, 0.76f, 0.05f};
    snowman.AddPair("Arm", (Tube({{0.34f, 0.58f, 0}, wrist, {0.86f, 0.8f, 0.05f}}, 0.05f, 0.025f, 4) +
                            Rod(wrist, {0.73f, 0.95f, 0.05f}, 0.028f, 4) + Rod(wrist, {0.8f, 0.64f, 0.1f}, 0.028f, 4))
                               .Paint(palette::Leather));
    return snowman.Tilt("Head", {-14, 0, 0}).Resize("Rig", EliteSize);
}

}  // namespace

void RegisterSpooks() {
    Model::Register("Models/Enemies/Ghost", Ghost);
    Model::Register("Models/Enemies/Wraith", Wraith);
    Model::Register("Models/Enemies/Mimic", Mimic);
    Model::Register("Models/Enemies/Snowman", Snowman);
}

}  // namespace Zentoria::Content::Creatures
