/*
 * Models every item that can be picked up, as a single piece or as a heap. `PickupShape` chooses a
 * builder by kind and passes on how finely to model it; soul stones and scrolls are reached by
 * their distance from the first of their family, so the order of the enumerators matters.
 * `HeapShape` arranges several icon pieces into one picture and has its own layout for gold.
 */
#include "content/economy/PickupShapes.h"

#include <array>

#include "content/kit/Shapes.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::Content {

namespace {

using namespace kit::shapes;
using kit::Shape;
using enum E_StackableItemType;
namespace palette = kit::palette;

constexpr Color DeepGold = Color::Hex(0xf59f1b);
constexpr Color PaleGold = Color::Hex(0xffe680);
/// Amber, shade, frost, blossom and ember.
constexpr auto SoulColors = std::to_array<Color>(
    {Color::Hex(0xffa62b), Color::Hex(0x9a63ff), Color::Hex(0x9fd4ff), Color::Hex(0xff7fc0), Color::Hex(0xff4438)});

// Needs the kinds of a family to have consecutive values: the third soul stone, two after the
// first, gets rank 2.
int Rank(E_StackableItemType kind, E_StackableItemType first) {
    return static_cast<int>(kind) - static_cast<int>(first);
}

/// Lying flat.
Shape Coin(int sides) {
    constexpr float radius = 0.25f;
    constexpr float half = 0.045f;
    // The pale face lies 0.004 above the metal, since two surfaces at the same height would
    // flicker. The copy turned by 180 degrees covers the underside, which works because the coin
    // is centred on the origin.
    const Shape face = Disc(radius * 0.68f, sides).Paint(PaleGold).At(0, half + 0.004f, 0);
    return Cylinder(radius, 2.0f * half, sides)
               .PaintFaces(
                   [](const Shape::Vertex& at) { return std::abs(at.normal.y) > 0.5f ? palette::Gold : DeepGold; })
               .At(0, -half, 0) +
           face + face.Turned(180, 0, 0);
}

/// On its edge, leaning back to catch the light.
Shape StandingCoin(Fineness fineness) {
    // The field version saves triangles with 9 sides instead of 24 and leaves out the star. The
    // icon's coin stands fully upright, with the star just in front of its pale face, whose
    // surface is at 0.049.
    if (fineness == Fineness::Field) {
        return Coin(9).Turned(72, 0, 0);
    }
    return Coin(24).Turned(90, 0, 0) + Facet(StarOutline(0.135f, 0.065f), 0.07f).Paint(DeepGold).At(0, 0, 0.05f);
}

Shape CoinStack(int coins, int sides) {
    Shape stack;
    for (int coin = 0; coin < coins; ++coin) {
        const auto level = static_cast<float>(coin);
        // A step of 0.1 just clears a coin: it is 0.09 thick and its two faces add 0.004 each,
        // which leaves 0.002 between neighbours. The small shift, turned 150 degrees per level,
        // keeps the stack from looking machined.
        stack += Coin(sides).At(Math::FromHeading(level * 150.0f) * 0.035f + Math::Up * (0.1f * level));
    }
    return stack;
}

Shape GoldBag(int sides) {
    // The profile ends at 0.6 on the axis, lower than the rim at 0.66, which makes the mouth of
    // the bag sink inward. The red band sits at the narrow neck, and the final shift of -0.3
    // roughly centres the whole.
    const Shape sack =
        Lathe({{0, 0}, {0.24f, 0.02f}, {0.34f, 0.2f}, {0.27f, 0.4f}, {0.11f, 0.52f}, {0.2f, 0.66f}, {0, 0.6f}}, sides);
    return (sack.Shade(Color::Hex(0xc98a4b)) + Cylinder(0.14f, 0.06f, 6).Paint(palette::Danger).At(0, 0.49f, 0) +
            Coin(sides).Scaled(0.6f).Turned(80, 0, 0).At(0, 0.23f, 0.32f))
        .At(0, -0.3f, 0);
}

Shape Gem() {
    // The last two points share the height 0.21, which gives the gem its flat top; below its
    // widest ring at 0.06 it runs to a point.
    return Lathe({{0, -0.27f}, {0.28f, 0.06f}, {0.17f, 0.21f}, {0, 0.21f}}, 6)
        .Flat()
        .Gradient(Color::Hex(0x25a7f0), palette::Lighter(palette::Gem, 0.45f))
        .Speckled(0.1f);
}

Shape ExpStar() {
    return Facet(StarOutline(0.3f, 0.15f), 0.22f)
        .Gradient(palette::Experience, palette::Lighter(palette::Experience, 0.5f));
}

/// Along z, so that a pile shows its cut ends.
Shape WoodLog(int sides) {
    constexpr float length = 0.72f;
    // Made for the upper end of a log standing centred on the origin, so a half turn yields the
    // other end. Only then is everything laid along z.
    const Shape end = (Disc(0.14f, sides).Paint(palette::CutWood)).At(0, length / 2.0f + 0.004f, 0);
    return (Cylinder(0.175f, length, sides).Paint(palette::Wood).Flat().Speckled(0.1f).At(0, -length / 2.0f, 0) + end +
            end.Turned(180, 0, 0))
        .Turned(90, 0, 0);
}

Shape StoneLump() {
    return Rock({0.27f, 0.22f, 0.25f}, 3).Shade(palette::Lighter(palette::Stone, 0.15f)).Speckled(0.08f);
}

/// Each has its own outline as well as its colour.
Shape SoulStone(int rank) {
    // `rank` must be 0 to 4; it is used as an index before the switch, whose default stands for
    // rank 4 and doesn't catch larger values.
    const Color color = SoulColors[rank];
    const Shape shard = Crystal(0.15f, 0.58f, 5).At(0, -0.29f, 0);
    const auto beside = [&](float tilt) { return shard.Scaled(0.62f).Turned(0, 0, -tilt).At(0.16f, -0.11f, 0); };
    Shape stone;
    switch (rank) {
        case 0: stone = Lathe({{0, -0.28f}, {0.22f, -0.15f}, {0.2f, 0.06f}, {0, 0.32f}}, 6); break;
        case 1: stone = Lathe({{0, -0.34f}, {0.23f, 0}, {0, 0.34f}}, 4); break;
        case 2: stone = shard + beside(32).Mirrored(); break;
        case 3:
            // The outline ends on the axis at 0.15, below the 0.26 beside it, and that notch makes
            // the heart.
            stone = Facet(Symmetric({{0, -0.28f}, {0.28f, 0.05f}, {0.24f, 0.22f}, {0.1f, 0.26f}, {0, 0.15f}}), 0.26f);
            break;
        default:
            stone = Facet({{0, -0.28f},
                           {0.2f, -0.2f},
                           {0.27f, 0.14f},
                           {0.12f, 0.07f},
                           {0, 0.36f},
                           {-0.12f, 0.07f},
                           {-0.27f, 0.14f},
                           {-0.2f, -0.2f}},
                          0.26f, {0, -0.08f});
    }
    return stone.Flat().Gradient(palette::Darker(color, 0.1f), palette::Lighter(color, 0.45f)).Speckled(0.1f, rank);
}

/// Rolled up and tied in the colour of its rarity; the finest have gilded ends.
Shape Scroll(int rank, int sides) {
    // Rarity values start one higher than ranks, so rank 0, the common scroll, asks for rarity 1.
    // This holds only while scrolls and rarities are listed in the same order.
    const Color color = SO_ConfigData::Instance().GetColorByRarity(static_cast<E_Rarity>(rank + 1));
    // Legendary and every scroll kind after it in the enumeration count as fine.
    const bool isFine = rank >= Rank(Stackable_WeaponScroll_Legendary, Stackable_WeaponScroll_Common);
    const Shape knob = Drum(0.15f, 0.09f, 0.09f, sides).Paint(isFine ? palette::Gold : color).At(0, 0.27f, 0);
    const Shape roll = Cylinder(0.125f, 0.54f, sides).Paint(palette::Cream).At(0, -0.27f, 0) + knob +
                       knob.Turned(180, 0, 0) + Cylinder(0.145f, 0.2f, sides).Paint(color).At(0, -0.1f, 0);
    return roll.Turned(0, 0, 45) +
           Facet(StarOutline(0.15f, 0.1f, 6), 0.1f).Paint(palette::Lighter(color, 0.25f)).At(0, 0, 0.16f);
}

}  // namespace

Shape PickupShape(E_StackableItemType kind, Fineness fineness) {
    // Wood uses its own numbers, 9 and 6, while gems, stars, stones and soul stones look the same
    // at both levels.
    const int sides = fineness == Fineness::Icon ? 16 : 7;
    switch (kind) {
        case Stackable_Gold: return StandingCoin(fineness);
        case Stackable_Gold_T2: return CoinStack(3, sides).Scaled(1.1f).At(0, -0.1f, 0);
        case Stackable_Gold_T3: return GoldBag(sides);
        case Stackable_Gem: return Gem();
        case Stackable_Exp: return ExpStar();
        case Stackable_Wood: return WoodLog(fineness == Fineness::Icon ? 9 : 6);
        case Stackable_Rock: return StoneLump();
        default: break;
    }
    // Whatever has no case above ends up here and is sorted by value alone. A new kind therefore
    // needs its own case unless it continues the scrolls; one placed before the first soul stone
    // would give a negative rank.
    return kind <= Stackable_SoulStone5 ? SoulStone(Rank(kind, Stackable_SoulStone))
                                        : Scroll(Rank(kind, Stackable_WeaponScroll_Common), sides);
}

Shape HeapShape(E_StackableItemType kind) {
    const Shape piece = PickupShape(kind, Fineness::Icon);
    // Gold gets stacks of 6, 4 and 2 coins with one coin propped up in front, tilted back by 15
    // degrees.
    if (kind == Stackable_Gold) {
        return CoinStack(6, 16).At(0, 0, -0.25f) + CoinStack(4, 16).At(0.36f, 0, 0.08f) +
               CoinStack(2, 16).At(-0.4f, 0, 0.02f) + piece.Turned(-15, 0, 0).At(-0.05f, 0.18f, 0.42f);
    }
    // The pieces shrink from 1.3 to 0.7 as they come forward along z, so the front ones don't hide
    // the large one behind.
    return piece.Scaled(1.3f).At(0, 0.2f, -0.1f) + piece.Scaled(0.85f).Turned(0, 0, -22).At(0.3f, 0, 0.14f).Mirrored() +
           piece.Scaled(0.7f).At(0, -0.1f, 0.32f);
}

}  // namespace Zentoria::Content
