/*
 * Builds the body that people share, and the hair, hoods, scarves and capes that go on it. `Body`
 * rigs the joints and fills them by the colours and switches of an `Outfit`. The other functions
 * return loose shapes, already in the body's coordinates, for the caller to add to a joint.
 */
#include "content/models/Person.h"

namespace Zentoria::Content::Person {

using namespace kit;
using namespace kit::shapes;

Model Body(const Outfit& outfit) {
    Model person = Rigged({.height = 1.75f,
                           .hip = {0, 0.42f, 0},
                           .neck = {0, 0.92f, 0},
                           .shoulder = Shoulder,
                           .hand = Hand,
                           .leg = {0.125f, 0.38f, 0},
                           .tail = {0, 0.88f, -0.17f},
                           .muzzle = Vec3(0.25f, 0.85f, 0.9f)});
    // Chin up, so that the camera above sees his face and not only his hair.
    person.Tilt("Head", {-17, 0, 0});

    person.Add("Head", Head.Ball(16).Paint(outfit.skin) + Head.Eyes(outfit.eyes));
    // Cheeks go with the mouth, so a mask or beard that hides the one does not leave the other.
    if (outfit.showsMouth) {
        person.Add("Head", Head.Cheeks(43, -19, 0.066f) + Head.Smile(-21, 0.06f));
    }

    // Radius and height of the hem. The robe ends at 0.12 and hides most of the legs, which reach
    // up to 0.4. The tunic ends at 0.32.
    const Vec2 hem = outfit.hasRobe ? Vec2(0.36f, 0.12f) : Vec2(0.3f, 0.32f);
    const Vec3 slim{1, 1, 0.84f};
    // Body and belt are flattened by the same factor, or the belt would sink in at the front.
    // Halfway up, the belt is about 0.279 wide around a waist of 0.255.
    person.Add("Hip", Lathe({{0, hem.y}, hem, hem, {0.255f, BeltHeight}, {0.245f, 0.74f}, {0.12f, 0.92f}})
                              .Scaled(slim)
                              .Shade(outfit.shirt) +
                          Lathe({{0.285f, -0.045f}, {0.272f, 0.045f}, {0.24f, 0.05f}})
                              .Scaled(slim)
                              .At(0, BeltHeight, 0)
                              .Paint(outfit.belt) +
                          Box({0.12f, 0.11f, 0.04f}).At(0, BeltHeight, 0.235f).Paint(palette::Gold));

    // The sleeve stops at 80 percent of the way to the hand. The remaining 0.073 is less than the
    // hand's radius of 0.105, so the two overlap.
    person.AddPair(
        "Arm",
        Tube({Shoulder, Math::Lerp(Shoulder, Hand, 0.8f)}, 0.085f, 0.08f).Paint(outfit.sleeves.value_or(outfit.shirt)) +
            Sphere(0.105f, 8).At(Hand).Paint(outfit.gloves.value_or(outfit.skin)));
    person.AddPair("Leg", Lathe({{0.085f, 0.1f}, {0.105f, 0.4f}}, 6).At(0.125f, 0, 0).Paint(outfit.trousers) +
                              Lathe({{0, 0}, {0.115f, 0}, {0.115f, 0.09f}, {0.09f, 0.16f}, {0, 0.18f}}, 7)
                                  .Scaled(1, 1, 1.4f)
                                  .At(0.13f, 0, 0.04f)
                                  .Shade(outfit.boots));
    return person;
}

Shape Hair(Color color) {
    constexpr int Sides = 24;
    const auto rim = [](float heading) {
        // Every second step of 15 degrees is a tip. At heading 75 the rim is halfway between 62
        // and 118, so 90, and step 5 is odd, which gives 85. `Sides` has to be even, or two equal
        // steps would meet.
        const bool isTip = Math::RoundToInt(heading / (360.0f / Sides)) % 2 == 0;
        const float back = Math::SmoothStep(Math::InverseLerp(40, 110, std::abs(heading)));
        return Math::Lerp(62.0f, 118.0f, back) + (isTip ? 8.0f : -5.0f);
    };
    return Shell(Head.radii * 1.1f, rim, Sides, 3)
        .Gradient(palette::Darker(color, 0.2f), palette::Lighter(color, 0.08f))
        .At(Head.center + Vec3(0, 0.025f, -0.01f));
}

Shape Hood(Color color, float opening, float brow) {
    // For an opening of 58 and a brow of 68 the rim starts to drop at 28 degrees and is down at
    // 76. Heading 52 is halfway and gives 105.
    const auto rim = [=](float heading) {
        return Math::Lerp(brow, 142.0f,
                          Math::SmoothStep(Math::InverseLerp(opening - 30, opening + 18, std::abs(heading))));
    };
    return Shell(Head.radii * 1.15f, rim, 18, 5).Shade(color).At(Head.center);
}

Shape Scarf(Color color) {
    return Torus(0.2f, 0.075f, 9, 4).Turned(8, 0, 0).At(0, 0.86f, 0).Paint(color);
}

Shape Cape(Color color, float length) {
    // Hangs down from the origin, so `length` moves the hem and not the collar.
    const Shape cloth = Facet(Symmetric({{0, -length}, {0.33f, -length * 0.94f}, {0.27f, -length * 0.4f}, {0.17f, 0}}),
                              0.12f, {0, -length * 0.6f});
    return cloth.Shade(color).Turned(14, 0, 0).At(0, 0.9f, -0.19f);
}

}  // namespace Zentoria::Content::Person
