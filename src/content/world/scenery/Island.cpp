/*
 * Turns the plan of a region into distance fields, negative inside, for its walkable ground,
 * trails, land, bank and ponds. They build on each other: landmarks are placed by the walkable
 * ground, the land grows round both, and bank and ponds follow from the land. The smaller of two
 * values joins areas, and the larger keeps only their overlap. All the fields of an island cover
 * the same cells.
 */
#include "content/world/scenery/Island.h"

#include <algorithm>
#include <functional>

namespace Zentoria::Content::scenery {
namespace {

constexpr int Margin = 9;  ///< Room for the rim and the surf.
constexpr float Rim = 3.1f;
constexpr float RimAtLeaps = 0.55f;
// Flat ground between the walkable area and the bank, before noise.
constexpr float BankGap = 0.75f;
// Radius of the land added round a landmark, and its least distance from a border.
constexpr float LandmarkGround = 2.7f;
constexpr float LandmarkSpacing = 24.0f;

/// The distance from the nearest capsule; only roughly right beyond `reach`.
Field Distances(const Rect& bounds, std::span<const Layout::Capsule> capsules, float reach) {
    // Boxes grown by `reach` let a cell pass over distant capsules cheaply. A cell outside all of
    // them reads `reach`, which is also the largest value there is.
    std::vector<Rect> surroundings;
    for (const Layout::Capsule& capsule : capsules) {
        surroundings.push_back({glm::min(capsule.from, capsule.to) - (capsule.radius + reach),
                                glm::max(capsule.from, capsule.to) + (capsule.radius + reach)});
    }
    return {Cell(glm::floor(bounds.min)) - Margin, Cell(glm::ceil(bounds.max)) + Margin, [&](Cell cell) {
                float distance = reach;
                for (std::size_t i = 0; i < capsules.size(); ++i) {
                    if (surroundings[i].Contains(cell)) {
                        distance = std::min(distance, capsules[i].Distance(cell));
                    }
                }
                return distance;
            }};
}

/// It dwindles near a leap, which is to go over water.
float RimWidth(Vec2 point) {
    // Needs at least one leap. At 9.25 from the middle of the leaps the blend is (9.25 - 6.5) /
    // 5.5, or half: without noise, a rim of about 1.83.
    const Vec3 leap = Math::Lerp(Layout::Leaps().front().from, Layout::Leaps().back().from, 0.5f);
    const float width = Rim + 0.9f * Noise(point / 7.0f, 1) + 0.35f * Noise(point / 1.7f, 2);
    return Math::Lerp(RimAtLeaps, width, Math::InverseLerp(6.5f, 12.0f, Math::Distance(point, Vec2(leap.x, leap.z))));
}

/// Positive where the ground belongs to a neighbour: beyond a gate on the same level, or before the cliff.
float BeyondBorders(const Layout::Region& region, Vec2 point) {
    if (region.height > 0.0f) {
        // Straight where it is climbed.
        const float ruggedness = Math::InverseLerp(3.0f, 6.0f, std::abs(point.x - region.bounds.Center().x));
        return Layout::CliffZ - point.y + ruggedness * (0.7f * Noise(point / 1.6f, 3) - 0.5f);
    }
    // Far inside, for a region with no gate on its level.
    float beyond = -Margin;
    for (const Layout::GateSpot& gate : Layout::Gates()) {
        if (Layout::RegionOf(gate.stage).height == region.height) {
            const float side = region.bounds.Center().x < gate.position.x ? 1.0f : -1.0f;
            // Two neighbours read the same noise with opposite signs, so their lands meet in one
            // ragged line without a gap or an overlap.
            beyond = std::max(beyond, side * (point.x - gate.position.x - 0.9f * Noise({0.0f, point.y / 1.3f}, 3)));
        }
    }
    return beyond;
}

/// Just north of clearings, where one walks up to them and they hide nothing.
std::vector<Vec2> FindLandmarkSpots(const Layout::Region& region, const Field& walkable) {
    constexpr float Setback = 2.4f;
    // Earlier spots keep later ones away, so the widest clearings choose first. The stable sort
    // leaves equal ones in the order of the plan.
    std::vector<Layout::Capsule> widestFirst = region.ground;
    std::ranges::stable_sort(widestFirst, std::greater(), &Layout::Capsule::radius);
    std::vector<Vec2> spots;
    for (const Layout::Capsule& clearing : widestFirst) {
        for (const float heading : {0.0f, 30.0f, -30.0f}) {
            const Vec3 way = Math::FromHeading(heading);
            const Vec2 at = clearing.from + Vec2(way.x, way.z) * (clearing.radius + Setback);
            const auto isNear = [&](Vec2 other) { return Math::Distance(at, other) < LandmarkSpacing; };
            // The spot is 2.4 from its own clearing, so this asks that no other walkable ground be
            // much nearer. The second test wants unwalkable ground behind it, to the north.
            if (walkable.At(at) > Setback - 0.2f && walkable.At(at + Vec2(0.0f, 2.5f)) > 0.5f &&
                BeyondBorders(region, at) < -LandmarkGround &&
                (region.height > 0.0f || at.y < Layout::CliffZ - LandmarkGround) &&
                !Layout::IsTaken(at, LandmarkGround) && std::ranges::none_of(spots, isNear)) {
                spots.push_back(at);
            }
        }
    }
    return spots;
}

Field FindPonds(const Field& land) {
    // Floods from the first corner, which has to be off the land, through all cells that are not
    // land. What it can't reach is a hole. Covers is tested before the fields are read, and marked
    // cells are not entered again.
    Field isSea = land.Alike([](Cell) { return 0.0f; });
    for (std::vector<Cell> open{land.First()}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        if (land.Covers(cell) && land[cell] >= 0.0f && isSea[cell] == 0.0f) {
            isSea.Set(cell, 1.0f);
            open.insert(open.end(), {cell + Cell(1, 0), cell - Cell(1, 0), cell + Cell(0, 1), cell - Cell(0, 1)});
        }
    }
    return land.Alike([&](Cell cell) {
        if (isSea[cell] > 0.0f || land[cell] < -2.0f) {
            return 3.0f;
        }
        // Steps half a unit past the nearest outline: 2 units for a cell at -1.5. If that lands in
        // the sea, this is a coast and not the shore of a pond.
        const Vec2 offshore = Vec2(cell) + land.Outward(cell) * (0.5f - std::min(land[cell], 0.0f));
        // Holes come out negative, and so does the shore down to a land value of -0.4: at -0.3 it
        // is 0.3 - 0.4 = -0.1.
        return isSea.At(offshore) > 0.0f ? 3.0f : -land[cell] - 0.4f;
    });
}

}  // namespace

// Keeps a reference to the plan, which must outlive the island. The steps below can't change
// places, since each reads fields set before it.
Island::Island(const Layout::Region& plan) : region(plan), walkable(Distances(plan.bounds, plan.ground, Margin)) {
    const Field straightTrails = Distances(plan.bounds, plan.trails, 3.0f);
    trails = walkable.Alike([&](Cell cell) {
        const Vec2 point = cell;
        const Vec2 meander = 0.8f * Vec2(Noise(point / 5.0f, 4), Noise(point / 5.0f, 5));
        // Looking up a shifted point bends the straight trails.
        return straightTrails.At(point + meander) + 0.2f * Noise(point, 6);
    });
    landmarks = FindLandmarkSpots(plan, walkable);
    land = walkable.Alike([&](Cell cell) {
        float distance = walkable[cell] - RimWidth(cell);
        for (const Vec2& spot : landmarks) {
            distance = std::min(distance, Math::Distance(spot, Vec2(cell)) - LandmarkGround);
        }
        // Last, so that neither rim nor landmark crosses a border.
        return std::max(distance, BeyondBorders(plan, cell));
    });
    bank = walkable.Alike([&](Cell cell) {
        // Inside only beyond the gap and at least 0.35 in from the coast. Without noise, a
        // walkable distance of 2 and land of -1 give max(-1.25, -0.65), which is inside.
        return std::max(BankGap + 0.2f * Noise(Vec2(cell) / 1.5f, 7) - walkable[cell], land[cell] + 0.35f);
    });
    ponds = FindPonds(land);
}

}  // namespace Zentoria::Content::scenery
