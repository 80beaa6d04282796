/*
 * Builds the horned, glowing-eyed enemies of one family and registers their builder functions by
 * name. Each builder takes a Fighter body, adds shapes to its named parts in the body's own
 * coordinates and returns the model. The body has to come first, because armour and weapons are
 * placed by its joints. The two winged ones are enlarged as a last step, so their offsets are in
 * unscaled units.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Fighter.h"

namespace Zentoria::Content::Creatures {
namespace {

using namespace Fighter;

constexpr float BossSize = 2.3f;

// The barb is an open cone, so its base sits at 0.48, just under the tube's end at 0.5, which
// leaves no gap. Its radius of 0.1 against the tube's 0.03 makes it flare.
Shape BarbedTail(Color color, Color barb) {
    return Tube(Bow({0, 0.3f, -0.15f}, {-0.3f, 0.1f, -0.6f}, {-0.5f, 0.5f, -0.55f}), 0.06f, 0.03f, 4).Paint(color) +
           Spike(0.1f, 0.2f, barb).Turned(0, 0, 25).At(-0.5f, 0.48f, -0.55f);
}

// Placed for the right side behind the back; mirroring comes last, so it adds the left wing with
// the same tilt.
Shape Wings(float span, Color skin, Color bone) {
    return BatWing(span, skin, bone).Turned(-12, 14, 24).At(0.16f, 0.72f, -0.24f).Mirrored();
}

Model DemonKnight() {
    constexpr Color Plate = Color::Hex(0x71649a);
    Model knight = Body({.skin = Plate, .torso = Plate, .kilt = palette::Danger, .girth = 0.22f, .limb = 0.065f});
    knight.Add("Head", GlowingEyes(Head, 0.075f, palette::Fire, 2) + Horns(Head, 0.34f, 0.08f, palette::Danger) +
                           Grin(Head, -24, 28, 16, palette::Ink) +
                           Head.Stick(Ellipsoid({0.03f, 0.09f, 0.24f}, 6).Paint(palette::Gold), 0, 52));
    AddPauldrons(knight, 0.14f, palette::Basalt, palette::Danger);
    Wield(knight, Sword(0.78f, palette::Fire, palette::Basalt));
    Carry(knight, Shield(palette::Danger, palette::Basalt).Scaled(0.9f));
    return knight;
}

Model Gargoyle() {
    constexpr Color Granite = Color::Hex(0x93a0b4);
    constexpr Color Glow = Color::Hex(0x6dffd8);
    const Color dark = palette::Darker(Granite, 0.4f);
    Model gargoyle =
        Body({.skin = Granite, .torso = Granite, .kilt = dark, .girth = 0.31f, .limb = 0.1f, .headSize = 0.9f});
    // The horn leaves the skull, swings out to x 0.54 and curls forward again beside the cheek.
    // Its first point lies inside the head ellipsoid, which hides the tube's open end.
    const Shape horn = Tube({{0.18f, 1.15f, 0.05f},
                             {0.33f, 1.32f, -0.02f},
                             {0.52f, 1.24f, 0},
                             {0.54f, 1.04f, 0.08f},
                             {0.42f, 0.98f, 0.2f}},
                            0.11f, 0.02f, 5)
                           .Flat()
                           .Shade(dark);
    // The jaw's top is at 0.77 + 0.085 = 0.855, so tusks that start at 0.84 are rooted in it. Move
    // both together.
    gargoyle.Add("Head", GlowingEyes(Head, 0.07f, Glow, 10) + horn.Mirrored() +
                             BevelledBox({0.42f, 0.17f, 0.26f}, 0.05f).At(0, 0.77f, 0.22f).Shade(Granite) +
                             Spike(0.045f, 0.15f, palette::White).At(0.14f, 0.84f, 0.31f).Mirrored() +
                             Head.Stick(Spike(0.06f, 0.2f, dark), 0, 45) +
                             Head.Spot({0.1f, 0.07f}, palette::Foliage, -30, 62));
    gargoyle.Add("Hip", Facet(StarOutline(0.13f, 0.08f, 4), 0.12f).At(0, 0.5f, 0.28f).Paint(Glow));
    // The claws start 0.07 to one side of the fist and step by 0.07, which gives -0.07, 0 and
    // 0.07, centred on the hand. Turned by 120 degrees, they point forward and down.
    gargoyle.AddPair("Arm", Rock(Vec3(0.17f), 2).Shade(dark).At(0.36f, 0.62f, 0) +
                                Spike(0.035f, 0.17f, palette::Bone)
                                    .Turned(120, 0, 0)
                                    .At(gargoyle.Pivot("HandR") + Vec3(-0.07f, -0.02f, 0.08f))
                                    .Repeated(3, {0.07f, 0, 0}));
    gargoyle.Add("Tail", Wings(0.95f, palette::Gloom, Granite) + BarbedTail(Granite, dark));
    return gargoyle.Resize("Rig", BossSize);
}

Model DemonLord() {
    constexpr Color Hide = Color::Hex(0xe83c3c);
    Model lord = Body({.skin = Hide,
                       .torso = palette::Basalt,
                       .kilt = palette::Gloom,
                       .girth = 0.3f,
                       .limb = 0.09f,
                       .headSize = 0.95f});
    // The flame starts at 1.28, just below the crown's lid at 1.22 + 0.48 * 0.15 = 1.292, so it
    // seems to burn out of the crown.
    lord.Add("Head", GlowingEyes(Head, 0.072f, palette::Flame, 8) + Grin(Head, -18, 38, 20, palette::Cream) +
                         Horns(Head, 0.55f, 0.115f, palette::Bone) + PointedEars(0.07f, 0.22f, Hide) +
                         Crown(0.15f, palette::Gold, palette::Experience).At(0, 1.22f, 0.04f) +
                         Blaze(0.1f, 0.44f).At(0, 1.28f, 0.04f) +
                         Spike(0.07f, 0.17f, palette::Ink).Turned(150, 0, 0).At(0, 0.73f, 0.22f));
    lord.Add("Hip", Facet(StarOutline(0.13f, 0.06f), 0.1f).At(0, 0.48f, 0.28f).Paint(palette::Flame) +
                        Torus(0.29f, 0.035f, 8, 3).Scaled(1, 1, 0.88f).At(0, 0.35f, 0).Paint(palette::Gold));
    AddPauldrons(lord, 0.18f, palette::Gold, palette::Bone);
    // One outer tine, mirrored into two around a straight spike to form a trident. The tines start
    // on the axis, where they meet the pole.
    const Shape prong = Tube({{0, 0, 0}, {0.15f, 0.06f, 0}, {0.17f, 0.34f, 0}}, 0.05f, 0, 4);
    Wield(lord, Pole(palette::Basalt, (prong.Mirrored() + Spike(0.055f, 0.44f, palette::Gold)).Paint(palette::Gold)));
    lord.Add("Tail", Wings(1.05f, Color::Hex(0x9a2c6a), palette::Basalt) + BarbedTail(Hide, palette::Gold));
    return lord.Resize("Rig", BossSize);
}

}  // namespace

void RegisterDemons() {
    Model::Register("Models/Enemies/DemonKnight", DemonKnight);
    Model::Register("Models/Enemies/Gargoyle", Gargoyle);
    Model::Register("Models/Enemies/DemonLord", DemonLord);
}

}  // namespace Zentoria::Content::Creatures
