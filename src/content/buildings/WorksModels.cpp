/*
 * Builds the lumber mill, the quarry, and the ladder and stairs that lead up a cliff. The two
 * workshops depend on a tier: they start from a yard and shared equipment, then add or swap parts
 * as the tier rises, with joints for what turns, swings, burns or smokes. The two ascents are
 * computed instead from how far and how high they must reach, and `completion`, from 0 to 1,
 * decides how much of them stands. Until it reaches 1 some building material lies beside them, and
 * after that a decoration takes its place.
 */
#include "content/buildings/BuildingModels.h"
#include "content/buildings/Carpentry.h"

// The workshops, and the ways up the cliffs.
namespace Zentoria::Content {

using namespace kit;
using namespace kit::shapes;
using namespace carpentry;

namespace {

constexpr Color Moss = Color::Hex(0x2f9a62);
constexpr Color Rust = Color::Hex(0xe0782f);
/// How far before its top point an ascent meets the edge of the cliff.
constexpr float EdgeBeforeTop = 1.5f;

void AddSawBench(Model& mill, Vec3 at, float bladeRadius) {
    mill.Add((Block({2.0f, 0.14f, 0.8f}, palette::CutWood).At(0, 0.55f, 0) +
              Block({0.16f, 0.55f, 0.7f}, Timber).At(0.8f, 0, 0).Mirrored() +
              Log({-1.25f, 0.9f, 0}, {-0.15f, 0.9f, 0}, 0.24f) +
              Cone(0.4f, 0.25f, 6).Flat().Paint(palette::Sand).At(0.25f, 0, 0.35f))
                 .At(at));
    // The blade's centre is 0.11 above the table, which ends at 0.69. The largest radius in use is
    // 0.71 at tier 3, which leaves 0.09 to the ground; beyond 0.8 the blade would cut into it.
    const Vec3 axle = at + Vec3(0.3f, 0.8f, 0);
    mill.Joint("Saw", axle)
        .Add("Saw", (Facet(StarOutline(bladeRadius, bladeRadius * 0.78f, 12), 0.08f).Paint(palette::Steel) +
                     Box({0.18f, 0.18f, 0.16f}).Paint(palette::Danger))
                        .At(axle));
}

Shape MineCart() {
    // Each dark rod runs across the cart and passes for an axle with both its wheels. Its radius
    // equals its height, 0.16, so it touches the ground.
    return Block({0.7f, 0.45f, 0.55f}, palette::Iron).Tapered(1.3f).At(0, 0.16f, 0) +
           Rod({0.25f, 0.16f, -0.36f}, {0.25f, 0.16f, 0.36f}, 0.16f).Flat().Paint(Shadow).Mirrored() +
           Boulder(Vec3(0.25f), 4, palette::Steel).At(-0.16f, 0.52f, 0) +
           Boulder(Vec3(0.22f), 7, palette::Steel).At(0.2f, 0.52f, 0.04f);
}

}  // namespace

Model LumbermillModel(int tier) {
    Model mill(finish::TallScenery);
    mill.Add(Yard({2.35f, 1.85f}, palette::Sand));
    AddSawBench(mill, {-0.75f, 0, 1.05f}, 0.5f + 0.07f * static_cast<float>(tier));

    if (tier == 1) {
        const Shape log = Log({0, 0.22f, -0.6f}, {0, 0.22f, 0.85f}, 0.24f);
        // The second layer of logs is shifted by half the spacing, from 0.05 to 0.28, so each log
        // lies in the gap between two lower ones.
        mill.Add((Block({0.18f, 1.7f, 0.18f}, Timber).At(1.35f, 0, 0.65f).Mirrored().Around(2) +
                  Roof({3.3f, 0.8f, 2.0f}, Moss, palette::Wood).At(0, 1.65f, 0) +
                  log.At(0.05f, 0, 0).Repeated(3, {0.46f, 0, 0}) + log.At(0.28f, 0.4f, 0).Repeated(2, {0.46f, 0, 0}) +
                  Crate(0.6f).At(-0.8f, 0, 0.2f))
                     .At(0, 0, -0.55f) +
                 Log({1.35f, 0, 1.15f}, {1.35f, 0.4f, 1.15f}, 0.33f));
        return mill;
    }

    const float width = tier == 2 ? 3.4f : 2.4f;
    // Keeps the right wall at x = 1.8 whatever the width. At tier 2 the cabin reaches left to
    // -1.6; at tier 3 only to -0.6, which makes room for the windmill at -1.2.
    const Vec3 cabin{1.8f - width / 2, 0, -0.55f};
    mill.Add((LogWalls({width, 1.6f, 1.9f}) + Roof({width + 0.6f, 1.15f, 2.6f}, Moss, palette::CutWood).At(0, 1.6f, 0) +
              Door(Moss).At(width / 2 - 0.7f, 0, 1.16f) + Window().At(-width / 2 + 0.6f, 1.0f, 1.16f) +
              Chimney(0.5f, 1.1f).At(width / 2 - 0.5f, 2.0f, -0.3f))
                 .At(cabin));
    // Repeats the chimney's x and z, and lies 0.1 above its top at 3.1. Move the two together.
    mill.Joint("Smoke", cabin + Vec3(width / 2 - 0.5f, 3.2f, -0.3f)).Resize("Smoke", 0.7f);

    if (tier == 3) {
        constexpr Vec3 Tower{-1.2f, 0, -0.6f};
        constexpr Vec3 Hub = Tower + Vec3(0, 3.3f, 0.95f);
        mill.Add((Drum(1.0f, 0.92f, 0.9f).Flat().Paint(palette::Stone).Speckled() +
                  Drum(0.88f, 0.64f, 2.5f).Flat().Paint(Plaster).At(0, 0.9f, 0) +
                  Cone(0.92f, 1.1f).Flat().Paint(Moss).At(0, 3.4f, 0))
                     .At(Tower));
        // The sail is modelled lying flat, pointing along z from the hub, because copies are made
        // around the y axis. The quarter turn then stands all four up to face the front. The sails
        // are 1.7 long on a hub at 3.3, so their tips pass 1.6 above the ground.
        const Shape sail = Box({0.09f, 0.07f, 1.7f}).Paint(Timber).At(0, 0, 0.85f) +
                           Box({0.48f, 0.03f, 1.15f}).Paint(palette::Cream).At(0.26f, 0, 1.08f);
        mill.Joint("Wheel", Hub)
            .Add("Wheel", (sail.Around(4) + Cylinder(0.16f, 0.5f, 6).Paint(palette::Danger).At(0, -0.35f, 0))
                              .Turned(90, 0, 0)
                              .At(Hub));
    }
    return mill;
}

Model QuarryModel(int tier) {
    // 1.0, 1.2 and 1.4 for the three tiers. It stretches the hill and the larger boulder in height
    // only, so the entrance and the cart fit in front of them at any tier.
    const float bulk = 0.8f + 0.2f * static_cast<float>(tier);
    Model quarry(finish::TallScenery);
    const Shape hill =
        Dome({1.6f, 2.15f * bulk, 1.2f}, 9)
            .Roughened(0.16f, 3)
            .Flat()
            .Paint(palette::Stone)
            .Speckled()
            .At(0.55f, -0.15f, -0.5f) +
        Boulder({1.0f, 1.0f * bulk, 0.9f}, 5, palette::Darker(palette::Stone, 0.12f)).At(-0.9f, 0, -0.75f) +
        Boulder({0.5f, 0.5f, 0.5f}, 8).At(1.8f, 0, 0.1f);
    const Shape adit = Block({1.1f, 1.3f, 0.9f}, Shadow).At(0, 0, -0.4f) +
                       Block({0.22f, 1.35f, 0.95f}, palette::Wood).At(0.62f, 0, -0.3f).Mirrored() +
                       Block({1.75f, 0.24f, 1.05f}, palette::Wood).At(0, 1.3f, -0.3f) +
                       Block({0.9f, 0.06f, 0.13f}, Timber).At(0, 0.04f, 0.2f).Repeated(3, {0, 0, 0.3f}) +
                       Block({0.06f, 0.1f, 1.0f}, palette::Steel).At(0.28f, 0.05f, 0.45f).Mirrored();
    quarry.Add(Yard({2.35f, 1.85f}, palette::Lighter(palette::Stone, 0.4f)) + hill + adit.At(0.6f, 0, 0.7f) +
               MineCart().Turned(0, 15, 0).At(-0.7f, 0, 1.15f));
    // The flame sits on top of the post that is added next, so both share the same coordinates.
    quarry.Joint("Fire", {1.55f, 1.3f, 1.0f}).Resize("Fire", 0.25f);
    quarry.Add(Beam({1.55f, 0, 1.0f}, {1.55f, 1.3f, 1.0f}, 0.09f, Timber));

    if (tier >= 2) {
        constexpr Vec3 Mast{-1.85f, 0, 0.1f};
        // The arm, the stay and the hanging load all meet here. The joint is here too, so the load
        // swings from the end of the arm.
        constexpr Vec3 Tip{-0.75f, 3.1f, 0.85f};
        quarry.Add(Beam(Mast, Mast + Math::Up * 2.9f, 0.22f) +
                   Beam(Mast + Math::Up * 1.5f, Tip, 0.16f, palette::CutWood) +
                   Beam(Mast + Math::Up * 2.85f, Tip, 0.05f, palette::Cream) +
                   Roof({1.2f, 0.55f, 2.1f}, Rust, palette::Wood).Turned(0, 90, 0).At(0.6f, 1.52f, 0.5f) +
                   Slab({0.6f, 0.45f, 0.6f}, palette::Steel).At(-1.65f, 0, 1.1f));
        quarry.Joint("Swing", Tip)
            .Add("Swing", Beam(Tip, Tip + Math::Down * 1.0f, 0.05f, palette::Cream) +
                              Slab({0.6f, 0.48f, 0.5f}, palette::Steel).At(Tip + Math::Down * 1.45f));
    }
    if (tier == 3) {
        // The legs are drawn downwards from the axle and end at 2.35, inside the hill, whose peak
        // is at about 2.86 in this tier.
        constexpr Vec3 Axle{0.6f, 3.85f, -0.3f};
        const Shape legs =
            Beam({0.7f, -1.5f, 0}, {}, 0.17f, Rust).Mirrored() + Beam({-0.5f, -0.9f, 0}, {0.5f, -0.9f, 0}, 0.13f, Rust);
        const Shape gems =
            Crystal(0.17f, 0.75f).Turned(12, 0, -22) + Crystal(0.12f, 0.5f).Turned(20, 0, 25).At(-0.15f, 0, 0.1f);
        quarry.Add(legs.At(Axle + Vec3(0, 0, -0.18f)) +
                   gems.Gradient(palette::Blue, palette::Gem).At(1.65f, 1.5f, -0.2f) +
                   gems.Gradient(palette::Experience, palette::Blossom).Flipped().At(-0.9f, 1.75f, -0.55f));
        quarry.Joint("Wheel", Axle).Add("Wheel", Wheel(0.7f).At(Axle));
    }
    return quarry;
}

Model LadderModel(Vec2 reach, float completion) {
    constexpr float RungSpacing = 0.42f;
    const Vec3 foot{0, 0, 0.45f};
    // The top is 0.55 higher than the cliff, so the rails stand out above its edge. The lower
    // bound keeps the ladder leaning forward by at least 0.3, even against a very close cliff.
    const Vec3 head{0, reach.y + 0.55f, std::max(foot.z + 0.3f, reach.x - EdgeBeforeTop)};
    const Vec3 end = Math::Lerp(foot, head, completion);
    const Vec3 side{0.5f, 0, 0};
    // For a reach of (4, 3) the finished ladder is about 4.1 long, which gives 9 rungs; half
    // finished it has 4. Rounding down, with the first rung at 0.7 of a step, keeps the last one
    // below the end of the rails.
    const int rungs = Math::FloorToInt(Math::Distance(foot, end) / RungSpacing);
    // Taken from the full length and not from `end`, so the direction is still defined when
    // `completion` is 0 and `end` equals `foot`.
    const Vec3 step = Math::Normalize(head - foot) * RungSpacing;

    Model ladder(finish::Scenery);
    ladder.Add(Log(foot + side, end + side, 0.11f).Mirrored() +
               Beam(-side * 1.3f, side * 1.3f, 0.12f, palette::CutWood).At(foot + step * 0.7f).Repeated(rungs, step));
    if (completion < 1.0f) {
        ladder.Add(Log({0.9f, 0.11f, -0.3f}, {1.7f, 0.11f, 0.6f}, 0.11f) +
                   Beam({-1.5f, 0.06f, 0.3f}, {-0.8f, 0.06f, -0.2f}, 0.12f, palette::CutWood));
    } else {
        AddFlag(ladder, "Flag", {1.0f, reach.y, head.z + 0.5f}, 1.5f, palette::Gold);
    }
    return ladder;
}

Model StairModel(Vec2 reach, float completion) {
    constexpr float StepHeight = 0.4f;
    constexpr float Start = 0.5f;
    // Rounds to whole steps and then fits their height to the cliff. A reach of (4, 3.2) gives 8
    // steps of 0.4, with treads of (4 - 1.5 - 0.5) / 8 = 0.25.
    const int steps = std::max(1, Math::RoundToInt(reach.y / StepHeight));
    const float tread = std::max(0.2f, (reach.x - EdgeBeforeTop - Start) / static_cast<float>(steps));

    Model stair(finish::Scenery);
    // Rounding up shows the first step as soon as `completion` is above 0. Of 8 steps, 0.5 builds
    // 4 and 0.55 builds 5.
    for (int step = 0; step < Math::CeilToInt(completion * static_cast<float>(steps)); ++step) {
        // Each block stands on the ground and is as tall as its step, so an unfinished stair has
        // no open underside. The last one ends exactly at `reach.y`.
        const float height = reach.y * static_cast<float>(step + 1) / static_cast<float>(steps);
        const Color stone = palette::Lighter(palette::Stone, step % 2 == 0 ? 0.1f : 0.3f);
        stair.Add((Block({2.0f, height, tread}, stone) +
                   Block({0.35f, height + 0.3f, tread}, palette::Iron).At(1.17f, 0, 0).Mirrored())
                      .At(0, 0, Start + tread * (static_cast<float>(step) + 0.5f)));
    }
    if (completion < 1.0f) {
        stair.Add(Boulder(Vec3(0.4f), 2).At(1.8f, 0, 0.6f) + Boulder(Vec3(0.3f), 6).At(-1.7f, 0, 0.3f));
    } else {
        stair.Add((Slab({0.5f, 1.1f, 0.5f}, palette::Iron) +
                   Crystal(0.2f, 0.55f).Gradient(palette::Lava, palette::Flame).At(0, 1.1f, 0))
                      .At(1.2f, 0, 0.3f)
                      .Mirrored());
    }
    return stair;
}

}  // namespace Zentoria::Content
