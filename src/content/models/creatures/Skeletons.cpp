/*
 * Builds four skeletons and registers them by path. Bones makes the shared body with eye sockets,
 * jaw and ribs, and the variants then pass the model to helpers such as Wield and AddCape, which
 * change it in place. The captain and the knight use a wider girth and are resized as the last
 * step.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Fighter.h"

namespace Zentoria::Content::Creatures {
namespace {

using namespace Fighter;

// `girth` goes to both the body and the rib rings, which are 1.15 times as wide at their lower
// edge, so the ribs keep outside the torso as it widens: 0.15 gives 0.1725, and 0.23 gives 0.2645.
Model Bones(Color bone, Color glow, Color rags, float girth = 0.15f) {
    Model bones = Body({.skin = bone, .torso = palette::Ink, .kilt = rags, .girth = girth, .limb = 0.04f});
    // The discs lie 0.008 and 0.016 above the surface, since discs in one plane would flicker
    // through each other.
    const Shape socket =
        Disc(0.1f, 8).Paint(palette::Ink).At(0, 0.008f, 0) + Disc(0.038f, 6).Paint(glow).At(-0.01f, 0.016f, 0);
    // The three dark strips at x -0.075, 0 and 0.075 part the teeth. They stand at z 0.285, just
    // before the jaw's front at 0.17 + 0.11 = 0.28, or the box would hide them.
    bones.Add("Head", Head.Stick(socket, 27, 2).Mirrored() + Head.Spot({0.028f, 0.04f}, palette::Ink, 0, -17) +
                          Box({0.3f, 0.13f, 0.22f}).At(0, 0.71f, 0.17f).Paint(bone) +
                          Patch({{-0.01f, 0}, {0.01f, 0}, {0.01f, 0.09f}, {-0.01f, 0.09f}})
                              .Turned(90, 0, 0)
                              .At(-0.075f, 0.74f, 0.285f)
                              .Repeated(3, {0.075f, 0, 0})
                              .Paint(palette::Ink));
    return bones.Add("Hip", Lathe({{girth * 1.15f, 0}, {girth * 1.1f, 0.055f}}, 8)
                                .Scaled(1, 1, 0.9f)
                                .At(0, 0.41f, 0)
                                .Repeated(3, {0, 0.09f, 0})
                                .Paint(bone));
}

Model PlainSkeleton() {
    Model bones = Bones(palette::Bone, palette::Danger, palette::Leather);
    Wield(bones, Sword(0.62f, palette::Stone, palette::Wood));
    return bones;
}

Model FrozenSkeleton() {
    Model bones = Bones(Color::Hex(0xb4dcf8), palette::Gem, palette::Blue);
    Wield(bones, Icicle(0.1f, 0.7f));
    return bones.Add("Head", Head.Stick(Icicle(0.1f, 0.36f), 40, 68) + Head.Stick(Icicle(0.08f, 0.26f), -70, 58) +
                                 Head.Stick(Icicle(0.07f, 0.22f), 90, 36));
}

Model SkeletonCaptain() {
    constexpr Color Coat = Color::Hex(0xb82e48);
    Model captain = Bones(palette::Bone, palette::Flame, Coat, 0.2f);
    const Shape brim = Extrude(Symmetric({{0.54f, 0}, {0.5f, 0.13f}, {0.28f, 0.2f}, {0.14f, 0.36f}}), 0.2f, 0.04f);
    const Shape bone = Box({0.24f, 0.04f, 0.02f}).Turned(0, 0, 35).At(0, 0.17f, 0.11f).Paint(palette::Bone);
    // The gold copy of the brim is larger in outline but only 0.4 as deep, so it shows as a trim
    // around the edge and does not cover the dark front.
    captain.Add("Head", Cap(palette::Basalt, 56, 84) +
                            (brim.Shade(palette::Basalt) + brim.Scaled(1.07f, 1.12f, 0.4f).Paint(palette::Gold) +
                             bone.Mirrored())
                                .At(0, 1.13f, 0.17f) +
                            Leaf(0.09f, 0.45f, Coat, palette::Blush).Turned(0, 0, 35).At(-0.15f, 1.3f, 0.04f));
    Wield(captain, Sword(0.85f, palette::Steel, palette::Gold).Bent({0.14f, 0, 0}));
    AddPauldrons(captain, 0.12f, palette::Gold, palette::Gold);
    AddCape(captain, Coat, 0.44f);
    return captain.Resize("Rig", EliteSize);
}

Model FrostKnight() {
    constexpr Color Plate = Color::Hex(0x4f7fd6);
    Model knight = Bones(palette::Snow, palette::Gem, Plate, 0.23f);
    // The middle icicle stays outside the mirrored group, as its twin would coincide with it at
    // heading 0.
    knight.Add("Head",
               Cap(Plate, 62, 128) + Head.Stick(Icicle(0.09f, 0.46f), 0, 62) +
                   (Head.Stick(Icicle(0.075f, 0.38f), 62, 50) + Head.Stick(Icicle(0.06f, 0.28f), 85, 24)).Mirrored());
    Wield(knight, Sword(0.9f, palette::Gem, Plate).Scaled(1.3f, 1, 1.3f));
    Carry(knight, Shield(Plate, palette::Ice).Scaled(1.1f));
    AddPauldrons(knight, 0.17f, Plate, palette::Ice);
    AddCape(knight, palette::Darker(Plate, 0.4f), 0.42f);
    return knight.Resize("Rig", EliteSize);
}

}  // namespace

void RegisterSkeletons() {
    Model::Register("Models/Enemies/Skeleton", PlainSkeleton);
    Model::Register("Models/Enemies/FrozenSkeleton", FrozenSkeleton);
    Model::Register("Models/Enemies/SkeletonCaptain", SkeletonCaptain);
    Model::Register("Models/Enemies/FrostKnight", FrostKnight);
}

}  // namespace Zentoria::Content::Creatures
