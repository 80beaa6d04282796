/*
 * Builds the props of each of the six stages out of simple solids. A stage function joins shapes
 * with `+`, moves and paints them, and hands the results to `Prop`, whose constructor turns them
 * into meshes; after that only the turning limit and the swaying flag are still set. Nothing is
 * kept between calls, so each call of `MakeProps` builds its meshes anew. Coordinates are the
 * prop's own, with y up and the front toward -z, and a glowing part uses the same ones as its
 * body.
 */
#include "content/world/scenery/Props.h"

#include <array>

#include "content/world/scenery/PropShapes.h"

namespace Zentoria::Content::scenery {
namespace {

using namespace kit::shapes;
using namespace kit::palette;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

Prop Windmill() {
    const Shape sail = Block({0.08f, 1.5f, 0.06f}, Leather) + Block({0.42f, 1.1f, 0.04f}, Cream).At(0.24f, 0.4f, 0);
    // The sail is laid flat first because `Around` copies about the vertical axis. The cross is
    // then turned by 30 degrees and raised by 80, so the wheel leans 10 degrees from upright.
    const Shape sails = sail.Turned(90, 0, 0).Around(4).Turned(0, 30, 0).Turned(-80, 0, 0) + Bead(0.18f, Danger);
    return Prop(Carved(Drum(1.1f, 1.05f, 0.45f), Stone) + Carved(Drum(1.0f, 0.7f, 2.4f), Hex(0xf2dfbb)) +
                Carved(Cone(0.95f, 1.0f), Hex(0xe0594a)).At(0, 2.4f, 0) +
                Block({0.5f, 0.9f, 0.3f}, Leather).At(0, 0, -0.98f) + sails.At(0, 2.3f, -1.15f))
        .Facing();
}

PropSet Meadow() {
    const Color blades = Hex(0x4fa843);
    // Modelled upright and laid along z where it is used; the shift by -0.6 centres its length of
    // 1.2. The cut face sits 0.005 beyond the cylinder's end, as two faces in one plane would
    // flicker.
    const Shape log = Carved(Cylinder(0.24f, 1.2f, 6), Wood) + Disc(0.19f, 6).Paint(CutWood).At(0, 1.205f, 0);
    return {.landmarks = {Windmill()},
            .tall = {{Pine(Hex(0x5fd070), Hex(0x2c9655), 3), 3}, {Pine(Hex(0x4cc482), Hex(0x268a60), 4), 2}},
            .low = {{Bush(Foliage, 1), 3},
                    {Bush(Hex(0x6cc447), 3), 2},
                    {Bush(Hex(0x3f9f55), 5) + Blooms(Cream), 1.5f},
                    {Boulder(Stone, Hex(0xb9c3d4), 1)},
                    {log.Turned(90, 0, 0).At(0, 0.2f, -0.6f) + Toadstools(Danger, Cream).At(0.42f, 0, 0), 0.5f},
                    {Toadstools(Danger, Cream).Scaled(2.2f), 0.4f}},
            .litter = {Prop(Tuft(Hex(0x3f9a42), Hex(0x62bb45)), 7).Swaying(),
                       Prop(Flowers(White, Gold, blades), 1.5f).Swaying(),
                       Prop(Flowers(Flame, Fire, blades)).Swaying(),
                       Prop(Flowers(Hex(0xff8fb0), Cream, blades), 0.6f).Swaying(),
                       {Pebbles(Hex(0xb4bdcb)), 0.7f}},
            .onTrails = {{Pebbles(Hex(0xd2b47c))}}};
}

Shape Saguaro(Color skin) {
    // A negative `reach` puts the arm on the other side. With 0.75 and 0.62 it leaves the stem at
    // height 0.75, goes out to x = 0.62 and climbs to 1.55 at x = 0.68.
    const auto arm = [](float level, float reach) {
        return Tube({{0, level, 0}, {reach, level + 0.1f, 0}, {reach * 1.1f, level + 0.8f, 0}}, 0.19f, 0.16f, 5);
    };
    const Shape stem = Lathe({{0.28f, 0}, {0.33f, 1.9f}, {0.2f, 2.2f}, {0, 2.27f}}, 7);
    return Carved(stem + arm(0.75f, 0.62f) + arm(1.1f, -0.58f), skin) + Bead(0.14f, Blossom).At(0.05f, 2.3f, 0);
}

Shape Hoodoo() {
    // Each layer is 0.6 high, but the next one starts below its top (the second at 0.42, the first
    // ends at 0.5), so the roughened edges leave no gap. The turn follows the height, here -4,
    // 16.8 and 38 degrees, which keeps the corners from lining up.
    const auto stratum = [](float from, float to, float level, std::uint32_t rgb) {
        return Carved(Drum(from, to, 0.6f, 6).Roughened(0.09f, 2), Hex(rgb)).Turned(0, level * 40, 0).At(0, level, 0);
    };
    return stratum(0.95f, 0.75f, -0.1f, 0xc96f45) + stratum(0.7f, 0.55f, 0.42f, 0xf0b378) +
           stratum(0.55f, 0.72f, 0.95f, 0xdb8550);
}

Prop Pyramid() {
    Shape steps;
    for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // The sides shrink from 2.5 to 0.94. `Box` is centred on its origin, so the last step,
        // centred at 1.57, ends at 1.795, just under the golden tip at 1.8.
        const float side = 2.5f - 0.52f * level;
        steps += Capped(Box({side, 0.45f, side}), Hex(0xe2ae68), Hex(0xfae0a0)).At(0, 0.22f + 0.45f * level, 0);
    }
    // The gateway's front lies at z = -1.35, 0.1 before the lowest step, and the dark door's at
    // -1.37, so each shows before what is behind it.
    return Prop(steps + Cone(0.55f, 0.65f, 4).Flat().Paint(Gold).At(0, 1.8f, 0) +
                Block({0.8f, 0.95f, 0.5f}, Hex(0x35b5b0)).At(0, 0, -1.1f) +
                Block({0.44f, 0.72f, 0.1f}, Ink).At(0, 0, -1.32f))
        .Facing();
}

PropSet Desert() {
    const Color cactus = Hex(0x4fae62);
    const Shape barrel = Carved(Lathe({{0.26f, 0}, {0.38f, 0.3f}, {0.22f, 0.58f}, {0, 0.62f}}, 7), cactus) +
                         Bead(0.11f, Danger).At(0, 0.65f, 0);
    const Shape column =
        Block({0.8f, 0.2f, 0.8f}, Hex(0xf0d8a4)) + Carved(Cylinder(0.29f, 0.9f, 7).Roughened(0.05f), Bone);
    // The big cactuses are `Facing` because their arms spread along x: turned by 90 degrees, one
    // arm would hide behind the stem.
    return {
        .landmarks = {Pyramid()},
        .tall = {Prop(Saguaro(cactus), 2).Facing(), Prop(Saguaro(Hex(0x6dbb58)).Flipped()).Facing(), {Hoodoo(), 1.5f}},
        .low = {{barrel + barrel.Scaled(0.6f).At(0.5f, 0, -0.15f), 2},
                {Boulder(Hex(0xc9764a), Hex(0xefb57a), 2), 3},
                {Tuft(Hex(0x5d9e6a), Hex(0xb6d67a)).Scaled(2.8f, 2, 2.8f), 2},
                {column, 0.6f},
                Prop(Skull(), 0.5f).Facing()},
        .litter = {Prop(Tuft(Hex(0xb8934a), Hex(0xd2b558)), 4).Swaying(),
                   {Pebbles(Hex(0xd89560)), 2},
                   {Crack(Hex(0xd3a055), 0.03f), 1.5f},
                   Prop(Flowers(Fire, Flame, Hex(0x86a850)), 0.6f).Swaying(),
                   {Bones(), 0.3f}},
        .onTrails = {{Pebbles(Hex(0xeec188))}}};
}

Prop Crypt() {
    const Color wall = Hex(0xb8bad4);
    const Shape cross = Block({0.12f, 0.7f, 0.12f}, Steel) + Block({0.42f, 0.12f, 0.12f}, Steel).At(0, 0.38f, 0);
    const Shape arch = Extrude(Symmetric({{0.38f, 0}, {0.38f, 0.8f}, {0, 1.15f}}), 0.1f);
    // Only the doorway glows. It stands on the slab, 0.25 up, at the wall's front face: z = -0.8,
    // half the depth of 1.6. The weight of 1 is written out because the glowing shape comes after
    // it.
    return Prop(Block({2.3f, 0.25f, 2.3f}, Iron) + Block({1.8f, 1.7f, 1.6f}, wall) +
                    Carved(Wedge({2.3f, 0.95f, 2.1f}), Hex(0x6a55a8)).At(0, 1.7f, 0) + cross.At(0, 2.55f, -0.9f) +
                    Carved(Cylinder(0.15f, 1.7f, 6), Steel).At(0.75f, 0, -0.92f).Mirrored(),
                1, arch.Gradient(Hex(0xd6ff9a), Hex(0x3fd6a0)).At(0, 0.25f, -0.8f))
        .Facing();
}

Prop JackOLantern() {
    // Eyes and grin are solids pushed into the rind, not holes, and must be deep enough to stick
    // out of it. At the height of the eyes the rind is about 0.38 in radius.
    const Shape eye = Extrude({{-0.08f, 0}, {0.08f, 0}, {0, 0.14f}}, 0.14f).At(0.14f, 0.36f, -0.33f);
    const Shape grin = Extrude({{-0.2f, 0.29f}, {0, 0.15f}, {0.2f, 0.29f}, {0, 0.25f}}, 0.16f).At(0, 0, -0.36f);
    const Shape rind = Lathe({{0.25f, 0}, {0.43f, 0.24f}, {0.32f, 0.52f}, {0, 0.55f}}, 8);
    return Prop(Carved(rind, Fire) + Block({0.09f, 0.18f, 0.09f}, Foliage).At(0, 0.52f, 0), 0.8f,
                (eye.Mirrored() + grin).Paint(Flame))
        .Facing();
}

PropSet HauntedWood() {
    const Color stone = Hex(0xc4c6dc);
    const Color wisp = Hex(0x6ff5d0);
    const Shape slab = Extrude(Symmetric({{0.32f, 0}, {0.32f, 0.62f}, {0.16f, 0.84f}}), 0.2f);
    const Shape grave =
        Carved(slab, stone) + Block({0.34f, 0.05f, 0.03f}, Iron).At(0, 0.38f, -0.1f).Repeated(2, {0, 0.14f, 0});
    const Shape cross = Block({0.17f, 1.0f, 0.15f}, stone) + Block({0.62f, 0.17f, 0.14f}, stone).At(0, 0.58f, 0);
    // An entry's third value is its glowing part, such as the wisp that hangs beside the first
    // tree at height 1.0. `JackOLantern()` brings its own weight of 0.8.
    return {.landmarks = {Crypt()},
            .tall = {{DeadTree(Hex(0x8a6878)), 2, Bead(0.14f, wisp).At(0.7f, 1.0f, 0.1f)},
                     {DeadTree(Hex(0xa890a8)).Flipped(), 1.5f},
                     {Pine(Hex(0x62b8a8), Hex(0x33687c), 4).Scaled(0.8f, 1, 0.8f).Bent({0.5f, 0, 0}), 2}},
            .low = {{Bush(Hex(0x4a9090), 2), 2},
                    {Bush(Hex(0x9470cc), 4), 2},
                    Prop(grave.Turned(6, 0, 5), 1.5f).Facing(),
                    Prop(cross.Turned(4, 0, -9)).Facing(),
                    JackOLantern(),
                    {Pebbles(Iron).Scaled(2), 0.8f, Toadstools(wisp, Hex(0xb5c8e0)).Scaled(2.2f)}},
            .litter = {Prop(Tuft(Hex(0x3a5c70), Hex(0x6aa8a4)), 6).Swaying(),
                       {Flakes(Hex(0xb0709c), 1), 2},
                       {Pebbles(Hex(0x8488ac)), 1, Toadstools(wisp, Hex(0xb5c8e0)).At(-0.2f, 0, -0.2f)},
                       {Bones(), 0.4f}},
            .onTrails = {{Pebbles(Hex(0x7c7098))}}};
}

Prop Igloo() {
    // A tunnel, modelled upright and then laid toward -z, from -0.75 to -1.55. With a radius of
    // 0.6 and its axis at 0.15 the lower part is underground, which leaves an arch. The entrance
    // is a dark disc 0.01 before the end.
    const Shape porch =
        Cylinder(0.6f, 0.8f).Flat().Paint(Hex(0xcfe8fb)) + Disc(0.42f, 8).Paint(Hex(0x3d5690)).At(0, 0.81f, 0);
    return Prop(Dome({1.35f, 1.4f, 1.35f}, 10, 4).Flat().Gradient(Ice, Snow).Speckled(0.06f) +
                porch.Turned(-90, 0, 0).At(0, 0.15f, -0.75f) + Block({0.05f, 0.9f, 0.05f}, Leather).At(0, 1.35f, 0) +
                Extrude({{0, 0}, {0.55f, 0.18f}, {0, 0.36f}}, 0.04f).Paint(Danger).At(0, 1.87f, 0))
        .Facing();
}

Shape SnowyPine(Color needles, int tiers) {
    Shape pine = Pine(needles, Darker(needles, 0.2f), tiers);
    for (int tier = 0; tier < tiers; ++tier) {
        // 0, 0.25, 0.5 and 0.75 for four tiers. Without the casts the integer division would give
        // 0 for each of them.
        const float up = static_cast<float>(tier) / static_cast<float>(tiers);
        const float height = 1.35f - 0.3f * up;
        // The caps follow a formula of their own and read nothing from `Pine`, so its tiers and
        // these numbers have to be changed together. The third of four tiers has its base at 1.74,
        // the cap's rim 0.29 above that with a radius of 0.58, and the tip 1.24 above it.
        const Shape cap = Lathe({{(1.1f - 0.75f * up) * 0.8f, height * 0.24f}, {0, height * 1.03f}}, 7);
        pine += cap.Flat().Paint(Snow).Turned(0, 77.0f * up, 0).At(0, 0.5f + 0.62f * static_cast<float>(tier), 0);
    }
    return pine;
}

PropSet Snowfield() {
    const Shape snowman = (Sphere(0.42f, 7).At(0, 0.32f, 0) + Sphere(0.29f, 7).At(0, 0.9f, 0)).Shade(Snow) +
                          Cylinder(0.27f, 0.11f, 6).Paint(Danger).At(0, 0.64f, 0) +
                          Cone(0.06f, 0.3f, 4).Paint(Fire).Turned(-90, 0, 0).At(0, 0.92f, -0.24f) +
                          Bead(0.045f, Ink).At(0.1f, 1.01f, -0.24f).Mirrored() +
                          Drum(0.19f, 0.14f, 0.24f, 6).Paint(Blue).At(0, 1.12f, 0.03f) +
                          Rod({0.3f, 0.5f, 0}, {0.72f, 0.8f, 0}, 0.03f, 3).Paint(Leather).Mirrored();
    const Shape ice = Crystals(Hex(0x5cb8f0), Hex(0xd8f6ff));
    // The trail prop is a pair of oval footprints, the second 0.2 to the side and 0.32 farther on,
    // lifted by 0.003 to lie just above y = 0.
    return {
        .landmarks = {Igloo()},
        .tall = {{SnowyPine(Hex(0x2f6f88), 4), 3}, {SnowyPine(Hex(0x3a7fa0), 3), 2}, {ice.Scaled(2.3f), 0.7f}},
        .low = {{Boulder(Hex(0x7f93b8), Snow, 3), 2},
                {Capped(Bush(Snow, 2), Hex(0x4a93a0), Snow, 0.55f) + Blooms(Danger), 1.5f},
                {Capped(Bush(Snow, 6).Scaled(1.2f, 0.7f, 1.2f), Hex(0xcfe4f8), Snow), 2},
                {ice, 1.2f},
                Prop(snowman, 0.35f).Facing()},
        .litter = {Prop(Tuft(Hex(0x7fa8c8), Hex(0xb5dcee)), 3).Swaying(),
                   {Pebbles(Hex(0x9fb2d2)), 1.5f},
                   {Pebbles(White).Scaled(1.7f), 2},
                   {ice.Scaled(0.3f), 0.6f},
                   Prop(Flowers(Hex(0x7fb4ff), White, Hex(0x7fb0c0)), 0.7f).Swaying()},
        .onTrails = {
            {Disc(0.1f, 5).Scaled(0.7f, 1, 1.3f).Paint(Hex(0x97b5dc)).Repeated(2, {0.2f, 0, 0.32f}).At(0, 0.003f, 0)}}};
}

Shape Eaves(float radius, Color color) {
    // Halfway in, the slope doubles from 0.4 to 0.8, which gives the roof its hollow curve.
    return Lathe({{radius, 0}, {radius * 0.5f, radius * 0.2f}, {0, radius * 0.6f}}, 4).Flat().Paint(color);
}

Prop Pagoda() {
    Shape tower = Block({2.1f, 0.3f, 2.1f}, Hex(0xc6c1d6));
    for (const float storey : {0.0f, 1.0f, 2.0f}) {
        const float side = 1.4f - 0.3f * storey;
        // The cream block runs through the whole storey and stands out by 0.02 in front and
        // behind, so one block makes two windows. Each roof's peak ends inside the storey above:
        // the first reaches 1.82 over its storey's floor, and the next storey fills 1.0 to 1.9.
        tower += (Block({side, 0.9f, side}, Hex(0xe0504a)) + Block({side * 0.45f, 0.45f, side + 0.04f}, Cream) +
                  Eaves(side * 1.15f, Hex(0x4f7f9c)).At(0, 0.85f, 0))
                     .At(0, 0.3f + 1.0f * storey, 0);
    }
    return Prop(tower + Cone(0.1f, 0.7f, 4).Paint(Gold).At(0, 3.55f, 0)).Facing();
}

PropSet BlossomHighland() {
    const Color stone = Hex(0xc6c1d6);
    const Color blades = Hex(0x62b562);
    // The light that is added in the set below fills the gap between the plate's top at 0.6 and
    // the roof at 0.9; these heights belong together.
    const Shape lantern = Carved(Drum(0.24f, 0.12f, 0.55f, 4), stone) +
                          Block({0.44f, 0.08f, 0.44f}, stone).At(0, 0.52f, 0) +
                          Eaves(0.45f, Hex(0x8f8aa8)).At(0, 0.9f, 0);
    const Shape leaves =
        Patch({{0, 0}, {-0.11f, 0.3f}, {0, 0.75f}, {0.11f, 0.3f}}).Turned(-20, 0, 0).Paint(Hex(0x58b850));
    // Each joint widens upward from 0.075 to 0.11, so the stacked joints meet in a small ledge, as
    // on bamboo. Four of 0.7 make 2.8, where the top leaves sit.
    const Shape joint = Lathe({{0.075f, 0}, {0.11f, 0.7f}}, 4).Gradient(Hex(0x58ad4c), Hex(0xb0e070));
    const Shape cane =
        joint.Repeated(4, {0, 0.7f, 0}) + leaves.Around(3).At(0, 2.8f, 0) + leaves.Around(2).At(0, 2.1f, 0);
    return {.landmarks = {Pagoda()},
            .tall = {{Broadleaf(Hex(0x6d4650), Hex(0xf09ac4), Hex(0xfff0f6), 1), 3},
                     {Broadleaf(Hex(0x6d4650), Hex(0xb48ae8), Hex(0xf0d8ff), 4), 1.2f},
                     {cane + cane.Scaled(0.8f).Turned(8, 50, 0).At(0.1f, 0, 0.4f).Around(2), 2}},
            .low = {{Bush(Hex(0x4aa872), 1) + Blooms(Blossom), 3},
                    {Bush(Hex(0xf58cba), 3) + Blooms(Cream), 1.5f},
                    {Bush(Hex(0x7ccb6a), 5), 1.5f},
                    {Boulder(stone, Hex(0x93d66a), 4)},
                    Prop(lantern, 0.7f, Block({0.3f, 0.32f, 0.3f}, Hex(0xffe58a)).At(0, 0.6f, 0)).Facing()},
            .litter = {Prop(Tuft(blades, Hex(0x94d474)), 4).Swaying(),
                       {Flakes(Hex(0xff9ec7), 2), 4},
                       Prop(Flowers(Hex(0xff7fb2), Cream, blades)).Swaying(),
                       Prop(Flowers(White, Blossom, blades)).Swaying()},
            .onTrails = {{Flakes(Blossom, 3)},
                         {Disc(0.3f, 6).Roughened(0.05f).Scaled(1, 0, 1).Flat().Paint(Hex(0xdccfc2))}}};
}

Prop Vent(float size, float frequency) {
    // Past the rim the profile folds inward and down and ends at radius 0.3. The opening is closed
    // by the lava, whose edge at radius 0.36 lies just inside the crater wall.
    const Shape cone = Lathe({{1.0f, 0}, {0.6f, 0.45f}, {0.42f, 1.0f}, {0.3f, 0.9f}}, 7);
    const Shape spill = Tube({{0, 0.97f, 0.3f}, {0.04f, 0.5f, 0.56f}, {-0.06f, 0.02f, 0.98f}}, 0.09f, 0.05f, 3);
    const Shape lava =
        Lathe({{0.36f, 0.93f}, {0, 1.02f}}, 7).Gradient(Fire, Flame) + spill.Gradient(Lava, Gold).Around(3);
    // Both shapes take the same `size`, or the streams would come off the slope.
    return {Carved(cone, Hex(0x5c4c62)).Scaled(size), frequency, lava.Scaled(size)};
}

PropSet Volcano() {
    const Color rock = Hex(0x6a6080);
    const auto column = [&](float height) { return Capped(Cylinder(0.42f, height, 6), rock, Hex(0x8d7f98)); };
    // The lower columns stand about 0.71 from the tall one. That is less than the 0.73 between two
    // opposite flat sides, so they overlap it without a gap.
    const Shape columns = column(2.2f) + column(1.5f).At(0.7f, 0, 0.1f) + column(0.9f).At(0.2f, 0, -0.68f);
    const Shape embers = Crack(Lava, 0.05f) + Crack(Gold, 0.035f).Scaled(0.55f).At(0, 0.006f, 0);
    // It covers the open middle of its basin. At height 0.1 the basin is about 0.52 in radius, so
    // the disc's edge of 0.55 disappears into the wall.
    const Shape puddle = Disc(0.55f, 7).Paint(Lava).At(0, 0.1f, 0) + Disc(0.3f, 6).Paint(Gold).At(0.06f, 0.11f, 0);
    return {.landmarks = {Vent(1.9f, 1), Prop(Skull().Scaled(2.8f)).Facing()},
            .tall = {{columns, 3},
                     {Crystals(Hex(0x3a2c4c), Hex(0x9a6a8c)).Scaled(2.3f), 1.5f},
                     {DeadTree(Hex(0x3b3040)), 1, embers}},
            .low = {{Boulder(rock, Hex(0x8d7f98), 5), 3},
                    {columns.Scaled(0.7f, 0.35f, 0.7f), 2},
                    Vent(0.7f, 1),
                    {Carved(Lathe({{0.75f, 0}, {0.6f, 0.18f}, {0.5f, 0.08f}}, 7), rock), 1, puddle},
                    {Pebbles(rock).Scaled(2), 0.8f, Crystals(Hex(0xe23a22), Gold).Scaled(0.8f)}},
            .litter = {{Pebbles(Hex(0x524660)), 3},
                       Prop(Tuft(Hex(0x6a3c44), Hex(0xd0603c)), 3).Swaying(),
                       {Crack(Hex(0x4f4054), 0.035f), 1.5f},
                       {Crack(Hex(0x4a3444), 0.09f).Scaled(1.1f, 0.3f, 1.1f), 1, embers},
                       {Bones(), 0.3f}},
            .onTrails = {{Pebbles(Hex(0x86666a))}}};
}

}  // namespace

// Not `explicit`, so the lists above can write `{shape, 2}`. An empty glowing shape is never
// turned into a mesh.
Prop::Prop(const Shape& shape, float frequency, const Shape& glowingShape)
    : mesh(shape.ToMesh()), glow(glowingShape.IsEmpty() ? nullptr : glowingShape.ToMesh()), weight(frequency) {}

// Works on a temporary only, which it changes and moves out, so that it can end an expression
// inside a list. A named `Prop` would need `std::move`.
Prop Prop::Facing() && {
    maxTurn = 25.0f;
    return std::move(*this);
}

// In these sets only tufts and flowers of the litter carry the flag; the large tufts among the
// desert's low props stay stiff.
Prop Prop::Swaying() && {
    sways = true;
    return std::move(*this);
}

PropSet MakeProps(int stage) {
    // The order is that of the stages and has to match the table in Theme.cpp. `stage` counts from
    // 1 to 6: 1 gives `Meadow`, 6 gives `Volcano`. The array holds functions, so only the chosen
    // set is built.
    constexpr std::array Makers{Meadow, Desert, HauntedWood, Snowfield, BlossomHighland, Volcano};
    return Makers[stage - 1]();
}

}  // namespace Zentoria::Content::scenery
