/*
 * Builds two slim, long-eared fighters on a common base and registers them. The base dresses a
 * Fighter body and gives it face, hair and ears; the variants then add clothing and weapons to the
 * same named parts. Only the queen is enlarged.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Fighter.h"

namespace Zentoria::Content::Creatures {
namespace {

using namespace Fighter;

// The hair ends 58 degrees from the top at the front, well above the eyes, which sit about 92
// degrees down.
Model Elf(Color clothes, Color hair, Color iris) {
    Model elf = Body({.skin = palette::Skin,
                      .torso = clothes,
                      .kilt = palette::Darker(clothes, 0.2f),
                      .girth = 0.17f,
                      .limb = 0.048f});
    return elf.Add("Head", Head.Eyes({.size = 0.062f, .spread = 27, .pitch = -2, .frown = 16, .iris = iris}) +
                               Head.Smile(-27, 0.04f, -1) + Cap(hair, 58, 135) +
                               PointedEars(0.07f, 0.32f, palette::Skin));
}

Model ElfGuard() {
    constexpr Color Teal = Color::Hex(0x22a8a8);
    Model guard = Elf(Teal, Color::Hex(0xc8582e), palette::Grass);
    // Assembled around its own origin and then lifted as one piece. The dome peaks at 1.14 + 0.22
    // = 1.36, above the hair's top at about 1.30, so the hair does not poke through.
    const Shape helmet =
        Dome({0.36f, 0.22f, 0.34f}, 10, 2).Shade(palette::Steel) +
        Blaze(0.08f, 0.3f, Teal, palette::Gem).At(0, 0.18f, 0) +
        Leaf(0.07f, 0.32f, palette::Gold, palette::Flame).Turned(0, 0, -35).At(0.26f, 0.02f, 0.16f).Mirrored();
    guard.Add("Head", helmet.At(0, 1.14f, 0.02f));
    Wield(guard, Pole(palette::Wood, Leaf(0.08f, 0.3f, palette::Steel, palette::White)));
    Carry(guard, Shield(Teal, palette::Gold).Scaled(0.8f));
    return guard;
}

Model ElfQueen() {
    constexpr Color Gown = Color::Hex(0x8a5ce0);
    constexpr Color Hair = Color::Hex(0xd8f4f0);
    Model queen = Elf(Gown, Hair, palette::Experience);
    // The side locks must have the colour passed to the base as hair, since they continue its cap.
    queen.Add("Head",
              Crown(0.17f, palette::Gold, palette::Gem).At(0, 1.26f, 0.04f) + Head.Cheeks(44, -20, 0.05f) +
                  Tube(Bow({0.27f, 0.92f, -0.08f}, {0.42f, 0.7f, -0.04f}, {0.3f, 0.5f, -0.04f}, 3), 0.11f, 0.03f, 5)
                      .Paint(Hair)
                      .Mirrored());
    // The gown is wider than the body's kilt and hides it along with the legs, down to 0.05 above
    // the ground. A lean of 128 degrees lets the petals hang 38 degrees below the horizontal.
    queen.Add("Hip", Lathe({{0.38f, 0.05f}, {0.31f, 0.26f}, {0.16f, 0.44f}}).Shade(Gown) +
                         Ruff(0.15f, Leaf(0.1f, 0.33f, palette::White, palette::Blossom), 128, 7).At(0, 0.46f, 0));
    // One leaf serves for all four wings: a large upper one and a lower one at 0.72 of its size,
    // both mirrored.
    const Shape wing = Leaf(0.2f, 0.8f, palette::Gem, palette::Blossom);
    queen.Add("Tail",
              (wing.Turned(0, 0, -52) + wing.Scaled(0.72f).Turned(0, 0, -104)).At(0.08f, 0.64f, -0.26f).Mirrored());
    Wield(queen, Pole(palette::Gold, Facet(StarOutline(0.19f, 0.09f), 0.1f).Paint(palette::Flame).At(0, 0.1f, 0)));
    return queen.Resize("Rig", EliteSize);
}

}  // namespace

void RegisterElves() {
    Model::Register("Models/Enemies/ElfGuard", ElfGuard);
    Model::Register("Models/Enemies/ElfQueen", ElfQueen);
}

}  // namespace Zentoria::Content::Creatures
