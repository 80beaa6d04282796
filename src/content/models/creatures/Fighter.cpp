/*
 * Assembles a rigged upright body from a few measures and provides the gear that fits it. The body
 * comes first: the functions that take a model read its joint positions and add to its parts. Cap
 * and ears return plain shapes instead, placed by the shared head, for the caller to add. Features
 * are positioned on the untilted, unscaled head.
 */
#include "content/models/creatures/Fighter.h"

namespace Zentoria::Content::Creatures::Fighter {

Model Body(const Build& build) {
    const float girth = build.girth;
    // Joints follow the build, so a stout body does not swallow its limbs. The default girth of
    // 0.21 and limb of 0.06 put the hand at x 0.39 and the leg at about 0.116.
    const Vec3 shoulder{girth * 0.9f, 0.62f, 0};
    const Vec3 hand{girth + 0.15f + build.limb * 0.5f, 0.38f, 0.06f};
    const float stance = 0.04f + girth * 0.36f;
    Model fighter = Rigged({.height = 1.4f,
                            .hip = {0, 0.3f, 0},
                            .neck = {0, 0.7f, 0},
                            .shoulder = shoulder,
                            .hand = hand,
                            .leg = {stance, 0.28f, 0},
                            .tail = {0, 0.66f, -girth * 0.7f}});
    fighter.Add("Head", Head.Ball(12).Paint(build.skin)).Tilt("Head", {-18, 0, 0}).Resize("Head", build.headSize);
    const Shape trunk =
        Lathe({{girth * 0.9f, 0.34f}, {girth * 1.05f, 0.52f}, {girth * 0.85f, 0.67f}, {0, 0.76f}}, 8)
            .Shade(build.torso) +
        Lathe({{0, 0.22f}, {girth * 1.12f, 0.2f}, {girth * 1.12f, 0.2f}, {girth * 0.92f, 0.38f}}, 8).Shade(build.kilt);
    fighter.Add("Hip", trunk.Scaled(1, 1, 0.86f));
    fighter.AddPair("Arm",
                    (Rod(shoulder, hand, build.limb, 4) + Sphere(build.limb + 0.035f, 6).At(hand)).Paint(build.skin));
    const float leg = build.limb + 0.01f;
    fighter.AddPair(
        "Leg", (Lathe({{leg, 0.05f}, {leg, 0.3f}}, 4) + Dome({leg + 0.035f, 0.11f, leg + 0.08f}, 6, 2).At(0, 0, 0.04f))
                   .Paint(palette::Darker(build.skin, 0.15f))
                   .At(stance, 0, 0));
    return fighter;
}

void Wield(Model& fighter, const Shape& weapon) {
    // Scaling and turning happen while the grip is still at the origin, so it stays in the fist
    // whatever the weapon's length.
    fighter.Add("HandR", weapon.Scaled(1.2f).Turned(16, 0, 0).Turned(0, 0, -28).At(fighter.Pivot("HandR")));
}

void Carry(Model& fighter, const Shape& thing) {
    // Placed by the hand's joint but attached to the arm, so it follows the arm rather than the
    // hand.
    fighter.Add("ArmL", thing.Turned(-14, -22, 0).At(fighter.Pivot("HandL") + Vec3(-0.03f, 0.04f, 0.13f)));
}

void AddPauldrons(Model& fighter, float radius, Color color, Color spike) {
    // The spike starts at 0.6 of the radius, below the dome's top at 0.8, which buries its open
    // base.
    const Shape plate = Dome({radius, radius * 0.8f, radius}, 6, 2).Shade(color) +
                        Spike(radius * 0.36f, radius * 1.2f, spike).At(0, radius * 0.6f, 0);
    fighter.AddPair("Arm", plate.Turned(0, 0, -48).At(fighter.Pivot("ArmR") + Vec3(0.06f, -0.04f, 0)));
}

void AddCape(Model& fighter, Color color, float halfWidth) {
    // Drawn hanging down from the origin, so the turn swings the hem backward about the upper
    // edge.
    const Shape cloth = Facet(Symmetric({{0, -0.6f}, {halfWidth, -0.56f}, {halfWidth * 0.6f, 0}}), 0.12f, {0, -0.35f});
    fighter.Add("Tail", cloth.Shade(color).Turned(22, 0, 0).At(fighter.Pivot("Tail")));
}

Shape Cap(Color color, float brow, float nape) {
    // The rim stays at the brow up to 30 degrees from the front and at the nape from 95. For 58
    // and 135, a heading of 62.5 gives 96.5.
    const auto rim = [=](float heading) {
        return Math::Lerp(brow, nape, Math::SmoothStep(Math::InverseLerp(30, 95, std::abs(heading))));
    };
    return Shell(Head.radii * 1.12f, rim, 12, 3).Shade(color).At(Head.center);
}

Shape PointedEars(float halfWidth, float length, Color skin) {
    return Ear(halfWidth, length, skin, Math::Lerp(skin, palette::Blush, 0.7f))
        .Turned(0, 0, -72)
        .At(0.3f, 0.94f, 0.02f)
        .Mirrored();
}

}  // namespace Zentoria::Content::Creatures::Fighter
