/*
 * Builds goblins, orcs, the pig king and the werewolf on the fighter's body and registers them.
 * `Goblin` and `Orc` give a plain, unarmed base with a face, and the functions after them add
 * weapon, headgear and size. The pig king and the werewolf start from `Body` directly. Shapes go
 * to the joints by name, and where a model is resized this comes last and scales the whole rig.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Fighter.h"

namespace Zentoria::Content::Creatures {
namespace {

using namespace Fighter;

// The ice goblin's skin. The chief uses a darker shade of it, so that the two look related.
constexpr Color Frostbitten = Color::Hex(0x62b8f0);

// Leaves the hand empty, so a caller has to arm it with `Wield`.
Model Goblin(Color skin, Color tunic) {
    Model goblin = Body({.skin = skin, .torso = tunic, .girth = 0.18f, .limb = 0.05f});
    goblin.Add("Head", Head.Eyes({.size = 0.062f, .spread = 28, .pitch = 4, .frown = 24, .iris = palette::Gold}) +
                           Head.Mouth(-26, 0.1f, true) +
                           Head.Stick(Spike(0.06f, 0.17f, palette::Darker(skin, 0.1f), 5), 0, -10) +
                           PointedEars(0.11f, 0.38f, skin));
    return goblin;
}

Model DesertGoblin() {
    Model goblin = Goblin(Color::Hex(0x78c840), palette::Wood);
    Wield(goblin, Club(palette::Wood, palette::Bone));
    return goblin.Add("Head", Blaze(0.09f, 0.26f, palette::Danger, palette::Fire).At(0, 1.2f, 0.04f));
}

Model IceGoblin() {
    Model goblin = Goblin(Frostbitten, palette::Snow);
    Wield(goblin, Pole(palette::Wood, Icicle(0.085f, 0.36f)).Scaled(0.85f));
    // The bend moves the tip by 0.1 to the side and 0.08 back, and the white ball is placed at
    // that spot. Brim, cone and ball are then lifted onto the head together.
    const Shape hat =
        Lathe({{0.27f, 0}, {0.17f, 0.18f}, {0.04f, 0.36f}}, 8).Bent({0.1f, 0, -0.08f}).Shade(palette::Danger) +
        Torus(0.26f, 0.055f, 8, 3).Paint(palette::White) +
        Sphere(0.075f, 6).At(0.1f, 0.38f, -0.08f).Paint(palette::White);
    return goblin.Add("Head", hat.At(0, 1.17f, 0));
}

Model GoblinChief() {
    Model chief = Goblin(palette::Darker(Frostbitten, 0.18f), palette::Wood);
    Wield(chief, Pole(palette::Bone, Icicle(0.11f, 0.4f) + Ruff(0.03f, Icicle(0.06f, 0.24f), 50, 3)));
    AddCape(chief, palette::Snow);
    // The feather is raised by 0.24 before it is turned, so the turns below fan it out around a
    // common root. One upright feather and two mirrored ones, at 26 and 52 degrees, make five.
    const Shape feather = Leaf(0.085f, 0.42f, palette::White, palette::Danger).At(0, 0.24f, 0);
    chief.Add("Head",
              Cap(palette::Gold, 52, 70) +
                  (feather + (feather.Turned(0, 0, 26) + feather.Turned(0, 0, 52)).Mirrored()).At(0, 1.02f, 0.04f));
    return chief.Resize("Rig", UniqueSize);
}

Model SkullBomber() {
    Model bomber = Goblin(Color::Hex(0x5fae48), palette::Gloom);
    // A face of its own for the skull, which is worn over the upper part of the head. Sockets,
    // nose and horns are measured on it and not on `Head`, so they move along when it is shifted.
    constexpr Face Skull{.center = {0, 1.2f, 0.04f}, .radii = {0.31f, 0.24f, 0.3f}};
    bomber.Add("Head", Skull.Ball().Shade(palette::Bone) + Skull.Spot(Vec2(0.075f), palette::Ink, 26, 18).Mirrored() +
                           Skull.Spot({0.03f, 0.04f}, palette::Ink, 0, -2) +
                           Horns(Skull, 0.24f, 0.06f, palette::Danger));
    // Ball, neck and flame are stacked on the ball's centre. The lift of 0.2 when it is wielded is
    // a little more than the radius of 0.19, so the bomb rests on the origin and not around it.
    const Shape bomb = Sphere(0.19f).Shade(palette::Basalt) +
                       Cylinder(0.06f, 0.08f, 5).At(0, 0.16f, 0).Paint(palette::Steel) +
                       Blaze(0.06f, 0.2f).At(0, 0.24f, 0);
    Wield(bomber, bomb.At(0, 0.2f, 0));
    // The load on his back. The profile begins and ends at radius 0, which closes it at the bottom
    // and top.
    bomber.Add("Hip", Lathe({{0, 0}, {0.2f, 0}, {0.25f, 0.24f}, {0.2f, 0.48f}, {0, 0.48f}}, 8)
                          .Shade(palette::Danger)
                          .At(0, 0.26f, -0.36f));
    return bomber.Resize("Rig", EliteSize);
}

// `torso` is separate from `skin`, so an orc can go bare or in armour: the grunt passes his skin
// twice, the warlord iron.
Model Orc(Color skin, Color torso) {
    Model orc = Body({.skin = skin, .torso = torso, .girth = 0.3f, .limb = 0.09f, .headSize = 0.9f});
    orc.Add("Head",
            Head.Eyes({.size = 0.052f, .spread = 26, .pitch = 8, .tall = 1.1f, .frown = 26, .iris = palette::Danger}) +
                PointedEars(0.07f, 0.2f, skin) +
                Ellipsoid({0.27f, 0.12f, 0.2f}, 8).At(0, 0.77f, 0.18f).Paint(palette::Darker(skin, 0.12f)) +
                Spike(0.05f, 0.19f, palette::White).Turned(14, 0, -14).At(0.16f, 0.8f, 0.31f).Mirrored());
    return orc;
}

Model OrcGrunt() {
    constexpr Color Skin = Color::Hex(0x6fa850);
    Model orc = Orc(Skin, Skin);
    Wield(orc, Axe(palette::Steel));
    // A strap across the chest. It is fitted to the body first, 0.29 times 1.05 being just over
    // the girth of 0.3, and slanted afterwards. The other way round, the scaling would distort the
    // slant.
    orc.Add("Hip",
            Torus(0.29f, 0.04f, 8, 3).Scaled(1.05f, 1, 0.92f).Turned(0, 0, 28).At(0, 0.52f, 0).Paint(palette::Leather));
    return orc.Add("Head", Blaze(0.11f, 0.34f, palette::Ink, palette::Basalt).At(0, 1.2f, 0));
}

Model OrcWarlord() {
    Model warlord = Orc(Color::Hex(0x4f9468), palette::Iron);
    Wield(warlord, Axe(palette::Gold, true).Scaled(1.15f));
    AddPauldrons(warlord, 0.19f, palette::Danger, palette::Bone);
    return warlord.Add("Head", Cap(palette::Stone, 58, 100) + Horns(Head, 0.38f, 0.09f, palette::Bone))
        .Resize("Rig", UniqueSize);
}

Model PigKing() {
    constexpr Color Pink = Color::Hex(0xffa8b0);
    // The snout is an ellipsoid of its own, so that the nostrils can be placed on its surface by
    // angles.
    constexpr Face Snout{.center = {0, 0.88f, 0.32f}, .radii = {0.15f, 0.11f, 0.1f}};
    Model king = Body({.skin = Pink, .torso = Pink, .kilt = palette::Gloom, .girth = 0.36f, .limb = 0.09f});
    king.Add("Head",
             Head.Eyes({.size = 0.05f, .spread = 30, .pitch = 12, .frown = 24}) +
                 Snout.Ball(8).Paint(Color::Hex(0xf57a90)) + Snout.Spot({0.025f, 0.04f}, Maw, 24, 6).Mirrored() +
                 Spike(0.04f, 0.18f, palette::White).Turned(15, 0, -28).At(0.17f, 0.78f, 0.27f).Mirrored() +
                 Ear(0.11f, 0.25f, Pink, Color::Hex(0xf57a90)).Turned(25, 0, -48).At(0.24f, 1.1f, 0.02f).Mirrored() +
                 Crown(0.19f).At(0, 1.22f, 0));
    // The belly reaches forward to 0.38, a little beyond the girth of 0.36, so it shows as a paler
    // patch.
    king.Add("Hip", Ellipsoid({0.3f, 0.22f, 0.24f}).At(0, 0.44f, 0.14f).Paint(palette::Lighter(Pink, 0.3f)) +
                        Torus(0.29f, 0.075f, 10, 4).At(0, 0.69f, -0.02f).Paint(palette::White));
    AddCape(king, palette::Danger, 0.55f);
    // The red band is 0.28 high and deep, the head 0.26. Were they equal, their faces would
    // coincide and flicker.
    const Shape hammer = BevelledBox({0.42f, 0.26f, 0.26f}, 0.05f).Shade(palette::Gold) +
                         Box({0.12f, 0.28f, 0.28f}).Paint(palette::Danger);
    Wield(king, Pole(palette::Leather, hammer).Scaled(0.9f));
    return king.Resize("Rig", EliteSize);
}

// He gets no weapon, as his claws take its place.
Model Werewolf() {
    constexpr Color Fur = Color::Hex(0x5c6694);
    constexpr Color Pale = Color::Hex(0xcdd8f0);
    Model wolf =
        Body({.skin = Fur, .torso = Fur, .kilt = palette::Danger, .girth = 0.28f, .limb = 0.09f, .headSize = 0.95f});
    wolf.Add(
        "Head",
        GlowingEyes(Head, 0.06f, palette::Flame, 12, 28) +
            Ellipsoid({0.15f, 0.11f, 0.22f}, 8).At(0, 0.85f, 0.34f).Paint(Pale) +
            Sphere(0.06f, 6).At(0, 0.9f, 0.54f).Paint(palette::Ink) +
            Spike(0.03f, 0.13f, palette::White).Turned(180, 0, 0).At(0.09f, 0.8f, 0.44f).Mirrored() +
            Ear(0.12f, 0.34f, Fur, Pale).Turned(0, 0, -18).At(0.18f, 1.15f, 0).Mirrored() +
            (Head.Stick(Spike(0.12f, 0.22f, Pale), 82, -20) + Head.Stick(Spike(0.1f, 0.17f, Fur), 90, 8)).Mirrored());
    wolf.Add("Hip", Ruff(0.17f, Spike(0.12f, 0.3f, Pale), 112, 9).At(0, 0.7f, 0));
    // The claws start from the pivot of the right hand as this body has it, so they stay on the
    // fingers when its proportions change. Three copies at steps of 0.07, the first at -0.07, lie
    // evenly around the hand. `AddPair` takes care of the left one.
    wolf.AddPair("Arm", Spike(0.03f, 0.24f, palette::White)
                            .Turned(115, 0, 0)
                            .At(wolf.Pivot("HandR") + Vec3(-0.07f, -0.02f, 0.06f))
                            .Repeated(3, {0.07f, 0, 0}));
    // The flame shape in the colours of the fur serves as a bushy tail.
    wolf.Add("Tail", Blaze(0.15f, 0.6f, Fur, Pale).Turned(-55, -25, 0).At(0, 0.3f, -0.2f));
    return wolf.Resize("Rig", EliteSize);
}

}  // namespace

void RegisterBrutes() {
    // The paths are the names that other code asks for and need not match the functions: "Goblin"
    // is the desert goblin and "Orc" the grunt. `Goblin` and `Orc` themselves take colours and so
    // cannot be registered directly.
    Model::Register("Models/Enemies/Goblin", DesertGoblin);
    Model::Register("Models/Enemies/IceGoblin", IceGoblin);
    Model::Register("Models/Enemies/GoblinChief", GoblinChief);
    Model::Register("Models/Enemies/SkullBomber", SkullBomber);
    Model::Register("Models/Enemies/Orc", OrcGrunt);
    Model::Register("Models/Enemies/OrcWarlord", OrcWarlord);
    Model::Register("Models/Enemies/PigKing", PigKing);
    Model::Register("Models/Enemies/Werewolf", Werewolf);
}

}  // namespace Zentoria::Content::Creatures
