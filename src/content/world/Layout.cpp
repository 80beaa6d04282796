/*
 * Holds the map: regions of ground, who lives in them, and the spots of buildings, gates and
 * jumps. Tables give clearings in a column's local coordinates; `Settle` places them on the map
 * and joins them with roads, and the `Make...` functions add what ties a region to its neighbours.
 * `Regions`, `Buildings`, `Gates` and `Leaps` give out constant data that lives as long as the
 * program. Ground is a union of capsules, which `EdgeDistance` measures, while `IsTaken` tests a
 * second set that marks where something already stands.
 */
#include "content/world/Layout.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Zentoria::Content::Layout {
namespace {

using enum SiteKind;

constexpr float CliffHeight = 2.0f;
constexpr float ColumnX = 58.0f;  ///< Of the eastern and western regions.
constexpr float CampRoadZ = -2.5f;
constexpr float GateRoadRadius = 3.5f;
constexpr float RoadRadius = 2.8f;
constexpr float TrailRadius = 1.1f;
constexpr float AscentX = -1.0f;  ///< From the middle of a column.
constexpr float AscentGateZ = 41.5f;

/// A round place, and the earlier one that a road joins it to.
struct Clearing {
    Vec2 at;
    int from;
    float radius = 6.5f;
};
constexpr int NoRoad = -1;

/// Who lives in a clearing. Names lack the stage's prefix; the enemy is the group's name unless it is given.
struct Tenant {
    // Index in the stage's clearing table. Tenants may share one, as a flock does with the trees
    // beneath it.
    int clearing;
    SiteKind kind;
    // Empty for trees, rocks, grass and chests. `Settle` then leaves the site's group and enemy
    // empty, which is how `CollectTaken` tells them from enemies.
    std::string_view group{};
    std::string_view enemy{};
};

// clang-format off
constexpr auto MeadowClearings = std::to_array<Clearing>({
    {{0, -7}, NoRoad, 3}, {{0, -23}, 0, 6}, {{0, -35.5f}, 1, 4.5f}, {{-10, -12}, NoRoad, 2}, {{-16, -21}, 3},
    {{10, -12}, NoRoad, 2}, {{16, -21}, 5}, {{17, -35}, 6, 6}, {{-19, -36}, NoRoad, 5}, {{0, 7}, NoRoad, 3},
    {{0, 20}, 9, 6}, {{-15, 23.5f}, 10, 5.5f}, {{15, 23.5f}, 10, 5.5f}, {{-1, 33}, 10, 5.5f}, {{16, 37}, 12},
    {{-16, 38}, 11, 7.5f}, {{-20, -9.5f}, NoRoad, 4}, {{19, -9}, NoRoad, 4},
});
// The order matters where the first site of a kind is asked for: "Slime_2" must stay the first
// pack, since the tutorial's arrow to the slimes points there. Clearing 8 has no road because it
// is an island, reached by `Leaps`.
constexpr auto MeadowTenants = std::to_array<Tenant>({
    {1, Pack, "Slime_2"}, {4, Trees}, {6, Rocks}, {7, Elite, "Slime_Elite"}, {10, Pack, "Mandragora"},
    {11, Pack, "Mandragora_2", "Mandragora"}, {13, Pack, "Mandragora_3", "Mandragora"},
    {8, Pack, "Mandragora_Island", "Mandragora"}, {12, Pack, "Mushroom"}, {14, Pack, "Spider"},
    {15, Boss, "Wood_Elite"}, {16, Grass}, {17, Chest},
});

/// Entered from the camp at its first clearing, and left to the north from `LowlandCrossing`.
constexpr auto Lowland = std::to_array<Clearing>({
    {{-17, CampRoadZ}, NoRoad}, {{-16, -17}, 0}, {{-17, 13}, 0}, {{0, -1}, 0, 5.5f}, {{-1, -16}, 3}, {{-14, -32}, 1},
    {{1, -31}, 4}, {{16, -31}, 6, 5.5f}, {{16, -15}, 4}, {{17, 1}, 3}, {{16, 16}, 9}, {{AscentX, 14}, 3, 5.5f},
    {{-16, 29}, 2}, {{15, 33}, 10, 8},
});
// Index of the clearing at `AscentX`, straight south of the region's gate and climb.
constexpr int LowlandCrossing = 11;
constexpr auto DesertTenants = std::to_array<Tenant>({
    {0, Pack, "Cactus_1", "Cactus"}, {1, Pack, "Cactus_2", "Cactus"}, {2, Rocks}, {3, Chest},
    {4, Pack, "Spider_1", "Spider"}, {5, Trees}, {6, Pack, "Spider_2", "Spider"}, {7, Elite, "Spider_Unique"},
    {8, Elite, "Mimic_Elite"}, {9, Pack, "Goblin_1", "Goblin"}, {10, Pack, "Goblin_2", "Goblin"}, {11, Grass},
    {12, Elite, "Spider_Elite"}, {13, Boss, "Golem_Elite"}, {5, Flock, "Bat_1", "Bat"}, {11, Flock, "Bat_2", "Bat"},
});
constexpr auto BlossomTenants = std::to_array<Tenant>({
    {0, Pack, "Chicken_1", "Chicken"}, {2, Pack, "Chicken_2", "Chicken"}, {1, Trees}, {3, Chest},
    {4, Pack, "Flower_1", "Flower"}, {5, Rocks}, {6, Pack, "Flower_2", "Flower"}, {7, Elite, "Flower_Unique"},
    {8, Elite, "Flower_Elite"}, {9, Pack, "Elf_1", "Elf"}, {10, Pack, "Elf_2", "Elf"}, {11, Grass},
    {12, Elite, "Chicken_Elite"}, {13, Boss, "Elf_Elite"}, {1, Flock, "Bat_1", "Bat"}, {5, Flock, "Bat_2", "Bat"},
    {11, Flock, "Bat_3", "Bat"},
});

/// Entered over the cliff at its first clearing.
constexpr auto Upland = std::to_array<Clearing>({
    {{AscentX, 59}, NoRoad, 5.5f}, {{-17, 61}, 0}, {{16, 61}, 0}, {{-17, 76}, 1}, {{0, 74}, 0}, {{17, 76}, 2},
    {{-16, 91}, 3}, {{17, 91}, 5, 5.5f}, {{0, 89}, 4}, {{-17, 106}, 6}, {{17, 106}, 7}, {{0, 102}, 8, 5.5f},
    {{0, 117}, 11, 8}, {{-18, 119}, 9, 5.5f},
});
// The three upland stages share their clearings: each has its chest in clearing 0, where the
// hunter arrives, and its boss in clearing 12.
constexpr auto HauntedTenants = std::to_array<Tenant>({
    {0, Chest}, {1, Pack, "Pumpkin_1", "Pumpkin"}, {2, Pack, "Pumpkin_2", "Pumpkin"}, {3, Trees},
    {4, Pack, "Ghost_1", "Ghost"}, {5, Rocks}, {6, Pack, "Ghost_2", "Ghost"}, {7, Elite, "Ghost_Unique"},
    {8, Pack, "Skeleton_1", "Skeleton"}, {9, Elite, "Wood_Elite"}, {10, Elite, "Skeleton_Elite"},
    {11, Pack, "Skeleton_2", "Skeleton"}, {12, Boss, "Golem_Boss"}, {13, Grass}, {3, Flock, "Bat_1", "Bat"},
    {5, Flock, "Bat_2", "Bat"},
});
constexpr auto SnowTenants = std::to_array<Tenant>({
    {0, Chest}, {1, Pack, "Wolf_1", "Wolf"}, {2, Trees}, {3, Pack, "Wolf_2", "Wolf"},
    {4, Pack, "IceGoblin_1", "IceGoblin"}, {5, Pack, "IceGoblin_2", "IceGoblin"}, {6, Rocks},
    {7, Elite, "IceGoblin_Unique"}, {8, Pack, "Skeleton_1", "Skeleton"}, {9, Elite, "SnowMan_Elite"},
    {10, Elite, "IceSkeleton_Elite"}, {11, Pack, "Skeleton_2", "Skeleton"}, {12, Boss, "WolfMan_Elite"}, {13, Grass},
    {2, Flock, "Bat_1", "Bat"}, {6, Flock, "Bat_2", "Bat"},
});
constexpr auto VolcanoTenants = std::to_array<Tenant>({
    {0, Chest}, {1, Pack, "Helldog_1", "HellDog"}, {2, Pack, "Helldog_2", "HellDog"}, {3, Rocks},
    {4, Pack, "Orc_1", "Orc"}, {5, Trees}, {6, Pack, "Orc_2", "Orc"}, {7, Elite, "Orc_Unique"},
    {8, Pack, "Devilknight_1", "Devilknight"}, {9, Elite, "SkullGoblin_Elite"},
    {10, Elite, "Helldog_Elite", "HellDog_Elite"}, {11, Pack, "Devilknight_2", "Devilknight"},
    {12, Boss, "Devil_Boss"}, {13, Elite, "PigKing_Elite"}, {0, Flock, "Bat_1", "Bat"}, {3, Flock, "Bat_2", "Bat"},
    {5, Flock, "Bat_3", "Bat"},
});
// clang-format on

int HeadCount(SiteKind kind, int stage) {
    switch (kind) {
        case Pack: return stage == 1 ? 5 : 6;
        case Flock: return 2;
        case Trees:
        case Rocks: return 7;
        case Grass: return 4;
        default: return 1;
    }
}

// One line used twice: at the given radius as ground, and at the fixed, narrower `TrailRadius` as
// the trail along its middle.
void AddRoad(Region& region, Vec2 from, Vec2 to, float radius) {
    region.ground.push_back({from, to, radius});
    region.trails.push_back({from, to, TrailRadius});
}

/// A column of the map. The western one is the mirror image of the eastern.
struct Column {
    float x;
    float side;

    // A local x of -17 becomes 58 - 17 = 41 in the east and -58 + 17 = -41 in the west, so that
    // clearing is on the camp's side in both. The second coordinate, the map's z, is never
    // mirrored.
    Vec2 Place(Vec2 local) const { return {x + side * local.x, local.y}; }
};
constexpr Column West{-ColumnX, -1.0f};
constexpr Column Middle{0.0f, 1.0f};
constexpr Column East{ColumnX, 1.0f};

// Adds a disc of ground for each clearing, a road from the one it hangs on, then a site for each
// tenant. Bounds are left to `Regions`, since the callers still add ground.
Region Settle(int stage, Column column, std::span<const Clearing> clearings, std::span<const Tenant> tenants) {
    Region region;
    region.stage = stage;
    for (const Clearing& clearing : clearings) {
        const Vec2 at = column.Place(clearing.at);
        region.ground.push_back({at, at, clearing.radius});
        if (clearing.from != NoRoad) {
            AddRoad(region, column.Place(clearings[clearing.from].at), at, RoadRadius);
        }
    }
    for (const Tenant& tenant : tenants) {
        Site site{tenant.kind, column.Place(clearings[tenant.clearing].at), HeadCount(tenant.kind, stage)};
        if (!tenant.group.empty()) {
            // In stage 2, "Cactus_1" with the enemy "Cactus" becomes the group
            // "CH2_Spawn_Cactus_1" and the enemy "CH2_Cactus". "Mimic_Elite" gives no enemy, so
            // its own name serves for both.
            site.group = fmt::format("CH{}_Spawn_{}", stage, tenant.group);
            site.enemy = fmt::format("CH{}_{}", stage, tenant.enemy.empty() ? tenant.group : tenant.enemy);
        }
        region.sites.push_back(std::move(site));
    }
    return region;
}

/// The road from a clearing north, through a gate, to the foot of the cliff.
void AddWayToCliff(Region& region, Column column, Vec2 from) {
    // Held back by the road's radius, so that its rounded end just touches the cliff line.
    const float landingZ = CliffZ - GateRoadRadius;
    AddRoad(region, column.Place(from), column.Place({AscentX, landingZ}), GateRoadRadius);
    region.ground.push_back({column.Place({AscentX - 2, landingZ}), column.Place({AscentX + 2, landingZ}), 3.5f});
}

Region MakeMeadow() {
    Region meadow = Settle(1, Middle, MeadowClearings, MeadowTenants);
    meadow.ground.insert(
        meadow.ground.end(),
        {{{-14, 2}, {14, 2}, 12}, {{-9, -8}, {9, -8}, 6}, {{-19, 9}, {-19, 9}, 7}, {{19, 9}, {19, 9}, 7}});
    meadow.trails.push_back({{0, 1}, {0, 1}, 4.6f});
    meadow.trails.push_back({{0, -7}, {0, 7}, TrailRadius});
    // Runs through both side gates, at x 30 and -30. In the east its round end reaches 33.5, and
    // the road of `MakeLowland` starts at 32 and reaches back to 28.5, so the ground is unbroken
    // under the gate.
    AddRoad(meadow, {-30, CampRoadZ}, {30, CampRoadZ}, GateRoadRadius);
    AddWayToCliff(meadow, Middle, {AscentX, 33});
    return meadow;
}

Region MakeLowland(int stage, Column column, std::span<const Tenant> tenants) {
    Region region = Settle(stage, column, Lowland, tenants);
    AddRoad(region, column.Place({32 - ColumnX, CampRoadZ}), column.Place(Lowland[0].at), GateRoadRadius);
    AddWayToCliff(region, column, Lowland[LowlandCrossing].at);
    return region;
}

Region MakeUpland(int stage, Column column, std::span<const Tenant> tenants) {
    constexpr float LedgeRadius = 3.0f;
    // The ledge begins 0.6 beyond the cliff line. The climbs from below end 2 beyond it, and so
    // come out on the ledge.
    constexpr float LedgeZ = CliffZ + 0.6f + LedgeRadius;
    Region region = Settle(stage, column, Upland, tenants);
    region.height = CliffHeight;
    region.ground.push_back({column.Place({AscentX - 3, LedgeZ}), column.Place({AscentX + 3, LedgeZ}), LedgeRadius});
    region.trails.push_back({column.Place({AscentX, LedgeZ - 2}), column.Place(Upland[0].at), TrailRadius});
    return region;
}

// Needs at least one capsule, as the first gives the rectangle to start from. Each end is widened
// by the radius: a line from (0, 0) to (4, 0) with radius 1 gives (-1, -1) to (5, 1).
Rect BoundsOf(std::span<const Capsule> capsules) {
    Rect bounds{capsules.front().from, capsules.front().from};
    for (const Capsule& capsule : capsules) {
        for (const Vec2& end : {capsule.from, capsule.to}) {
            bounds = {glm::min(bounds.min, end - capsule.radius), glm::max(bounds.max, end + capsule.radius)};
        }
    }
    return bounds;
}

// Foot and top share the x of the gate below the cliff, so gate and climb lie in one line. With a
// `footDistance` of 1.2 a ladder runs 3.2 along z; with 3 the stair runs 5.
Ascent AscentIn(Column column, float footDistance) {
    const float x = column.Place({AscentX, 0}).x;
    return {{x, 0, CliffZ - footDistance}, {x, CliffHeight, CliffZ + 2.0f}};
}

GateSpot GateBelowCliff(int stage, Column column) {
    return {stage, {column.Place({AscentX, 0}).x, 0, AscentGateZ}, 0};
}

// Called once, to fill the list in `IsTaken`. Nothing used here may call `IsTaken` in turn,
// because that list is still being made.
std::vector<Capsule> CollectTaken() {
    std::vector<Capsule> taken;
    const auto take = [&](Vec3 at, float radius, float south = 0.0f, float north = 0.0f) {
        // A capsule along z, stretched from the spot by `south` and `north`: the chest house at z
        // 7, with 3.5 to the south and a radius of 4.2, covers z -0.7 to 11.2.
        taken.push_back({{at.x, at.z - south}, {at.x, at.z + north}, radius});
    };
    const BuildingSpots& spots = Buildings();
    take(spots.bonfire, 5.0f);
    take(spots.chestHouse, 4.2f, 3.5f);
    for (const Vec3& house : {spots.smithy, spots.portal, spots.costumeShop}) {
        take(house, 3.6f, 2.0f);
    }
    for (const Vec3& works : {spots.lumbermill, spots.quarry}) {
        take(works, 4.0f, 2.0f, 5.5f);
    }
    for (const Ascent& ascent : {spots.ladderStage3, spots.ladderStage4, spots.stairStage6}) {
        take(ascent.foot, 3.0f, 2.0f, ascent.top.z - ascent.foot.z);
    }
    for (const GateSpot& gate : Gates()) {
        take(gate.position, 5.0f);
    }
    for (const Leap& leap : Leaps()) {
        taken.push_back({{leap.from.x, leap.from.z}, {leap.to.x, leap.to.z}, 1.5f});
    }
    for (const Vec3& thing : {Dagger, Elder, Captain}) {
        take(thing, 1.0f);
    }
    for (const Region& region : Regions()) {
        for (const Site& site : region.sites) {
            // Enemy sites have a group and are passed over, so their clearings do not count as
            // taken.
            if (site.group.empty()) {
                take(region.OnGround(site.at), site.kind == Trees || site.kind == Rocks ? 3.8f : 2.2f);
            }
        }
    }
    return taken;
}

}  // namespace

// Signed distance to the edge, negative inside. The point is projected onto the line and held
// between its ends: for a line from (0, 0) to (4, 0) with radius 1, the point (6, 0) gives 24 /
// 16, held to 1, and so 2 - 1 = 1.
float Capsule::Distance(Vec2 point) const {
    const Vec2 line = to - from;
    const float lengthSquared = glm::dot(line, line);
    // A disc has both ends in one point and no length to divide by; 0 then measures from its
    // middle.
    const float along = lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, line) / lengthSquared, 0.0f, 1.0f) : 0;
    return glm::length(point - from - line * along) - radius;
}

// The region must have a site of that kind, because the end of the list must not be dereferenced.
const Site& Region::FirstSite(SiteKind kind) const {
    return *std::ranges::find(sites, kind, &Site::kind);
}

std::span<const Region> Regions() {
    // Kept in order of stage, because `RegionOf` uses the stage minus 1 as index. Stages 3, 4 and
    // 6 lie north of 2, 1 and 5, in the same columns.
    static const std::array<Region, StageCount> regions = [] {
        std::array<Region, StageCount> all{MakeMeadow(),
                                           MakeLowland(2, East, DesertTenants),
                                           MakeUpland(3, East, HauntedTenants),
                                           MakeUpland(4, Middle, SnowTenants),
                                           MakeLowland(5, West, BlossomTenants),
                                           MakeUpland(6, West, VolcanoTenants)};
        // Bounds wait until here because the `Make...` functions go on adding ground after
        // `Settle`; any added later would fall outside them unnoticed.
        for (Region& region : all) {
            region.bounds = BoundsOf(region.ground);
        }
        return all;
    }();
    return regions;
}

// Takes stages from 1 to `StageCount`; the index is not checked.
const Region& RegionOf(int stage) {
    return Regions()[stage - 1];
}

const BuildingSpots& Buildings() {
    static const BuildingSpots spots{.bonfire = {0, 0, 1},
                                     .chestHouse = {-9.5f, 0, 7},
                                     .smithy = {9.5f, 0, 5},
                                     .lumbermill = {-19, 0, 5},
                                     .quarry = {19, 0, 5},
                                     .portal = {8.5f, 0, -6.5f},
                                     .costumeShop = {-9, 0, -6.5f},
                                     .ladderStage3 = AscentIn(East, 1.2f),
                                     .ladderStage4 = AscentIn(Middle, 1.2f),
                                     .stairStage6 = AscentIn(West, 3.0f)};
    return spots;
}

std::span<const GateSpot> Gates() {
    // The side gates stand across a road that runs along x, hence their yaw of 90 and -90; the
    // others cross roads that lead north and keep 0.
    static const auto gates = std::to_array<GateSpot>({{2, {30, 0, CampRoadZ}, 90},
                                                       GateBelowCliff(3, East),
                                                       GateBelowCliff(4, Middle),
                                                       {5, {-30, 0, CampRoadZ}, -90},
                                                       GateBelowCliff(6, West)});
    return gates;
}

std::span<const Leap> Leaps() {
    // The first leads from the trees' clearing to the island in the meadow's south-west, the
    // second back.
    static constexpr auto leaps =
        std::to_array<Leap>({{{-18.5f, 0, -26}, {-20.5f, 0, -33.5f}}, {{-17, 0, -32.5f}, {-15.5f, 0, -25.5f}}});
    return leaps;
}

// The smallest distance over all capsules: negative on the ground, positive off it. Where capsules
// overlap it is the depth in the deepest one, so the real edge can be farther away.
float EdgeDistance(const Region& region, Vec2 point) {
    float distance = region.ground.front().Distance(point);
    for (const Capsule& capsule : region.ground) {
        distance = std::min(distance, capsule.Distance(point));
    }
    return distance;
}

// A point exactly `margin` away from a capsule is still free, and a margin of 0 asks only whether
// it lies inside one. The list is made on the first call and kept.
bool IsTaken(Vec2 point, float margin) {
    static const std::vector<Capsule> taken = CollectTaken();
    return std::ranges::any_of(taken, [&](const Capsule& capsule) { return capsule.Distance(point) < margin; });
}

}  // namespace Zentoria::Content::Layout
