/*
 * Collects ground, walls and footprints and bakes them into the bytes that `NavMesh::Load` reads.
 * All of them must be added before `Bake`, which looks at the ground twice: Recast's voxels tell
 * where an agent fits, and the triangles themselves tell the exact height. Both use one layout
 * with a column per grid cell, so one index serves both. A cell is walkable only where the topmost
 * ground is also a floor that Recast kept; after that the footprints close their cells, and the
 * grid saves itself.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <algorithm>
#include <array>
#include <memory>

#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

namespace Engine {
namespace {

constexpr float VoxelHeight = 0.05f;
// The lowest height that a cell can store, so any real ground replaces it in `TopHeights`. Ground
// at exactly this height counts as none.
constexpr float NoGround = -NavGrid::MaxHeight;

using Voxels = std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)>;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

// Its size is twice the area of the triangle between the two, and its sign tells the direction of
// the turn.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Six faces of two triangles make 36 corners. Both faces of an axis are wound alike, so one of
// their normals points into the box; users must not rely on its sign.
std::vector<Vec3> BoxTriangles(const Solid& box) {
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const Vec2& onFace : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
                Vec3 corner;
                corner[axis] = side;
                corner[(axis + 1) % 3] = onFace.x;
                corner[(axis + 2) % 3] = onFace.y;
                corners.push_back(box.center + box.rotation * (corner * box.halfSize));
            }
        }
    }
    return corners;
}

/// Exact for what stands upright; around what leans it is on the large side.
Footprint FootprintOf(const Solid& solid) {
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    // From above, the long axis of an upright capsule shrinks to a point and gives no direction,
    // hence the fallback to x below.
    const Vec3 longest = solid.kind == Solid::Kind::Capsule ? axes[1] : axes[0];
    const Vec2 level = Math::Normalize(FromAbove(longest));
    Footprint footprint{.center = FromAbove(solid.center),
                        .axis = Math::IsZero(level) ? Vec2(1.0f, 0.0f) : level,
                        .radius = solid.radius};
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each half edge reaches along the footprint's axis and across it. An
        // unturned box of half size (2, 1, 0.5) gives (2, 0) + (0, 0) + (0, 0.5) = (2, 0.5).
        const Vec2 reach = FromAbove(axes[axis]) * solid.halfSize[axis];
        footprint.halfSize += glm::abs(Vec2(Math::Dot(reach, footprint.axis), Cross(reach, footprint.axis)));
    }
    return footprint;
}

// Needs at least one corner, which `Bake` makes sure of.
NavGrid::Layout LayoutAround(std::span<const Vec3> ground, const NavBakeSettings& settings) {
    Rect bounds{FromAbove(ground.front()), FromAbove(ground.front())};
    for (const Vec3& corner : ground) {
        bounds = {glm::min(bounds.min, FromAbove(corner)), glm::max(bounds.max, FromAbove(corner))};
    }
    // Rounded down to a whole cell, so cells keep their places in the world when the ground grows.
    // With cells of 0.25, a lowest x of -3.1 starts the grid at -3.25.
    NavGrid::Layout layout{.origin = glm::floor(bounds.min / settings.cellSize) * settings.cellSize,
                           .cellSize = settings.cellSize,
                           .agentRadius = settings.agentRadius};
    // If that ground ends at x = 10, it takes 13.25 / 8 = 1.66 tiles, so 2. Upright ground may
    // have no width from above and still gets one tile.
    const Vec2 tiles = (bounds.max - layout.origin) / layout.TileSize();
    layout.tilesAcross = std::max(Math::CeilToInt(tiles.x), 1);
    layout.tilesDeep = std::max(Math::CeilToInt(tiles.y), 1);
    return layout;
}

/// The exact height of the topmost ground over the centre of each cell, which voxels are too coarse for.
std::vector<float> TopHeights(std::span<const Vec3> ground, const NavGrid::Layout& layout) {
    constexpr float Slack = 1e-4f;
    std::vector<float> heights(layout.Width() * layout.Depth(), NoGround);
    for (std::size_t first = 0; first + 2 < ground.size(); first += 3) {
        const Vec2 a = FromAbove(ground[first]);
        const Vec2 b = FromAbove(ground[first + 1]);
        const Vec2 c = FromAbove(ground[first + 2]);
        // Its sign depends on the winding, but cancels out in the shares below. Triangles that are
        // upright or tiny from above are skipped, as dividing by almost nothing would make the
        // shares useless.
        const float area = Cross(b - a, c - a);
        if (std::abs(area) < Slack) {
            continue;
        }
        layout.ForCells({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](int x, int z) {
            const Vec2 offset = layout.CellCenter(x, z) - a;
            const float towardB = Cross(offset, c - a) / area;
            const float towardC = Cross(b - a, offset) / area;
            // The slack keeps a centre on the edge between two triangles from being missed by both
            // through rounding.
            if (towardB >= -Slack && towardC >= -Slack && towardB + towardC <= 1.0f + Slack) {
                const float base = ground[first].y;
                float& top = heights[z * layout.Width() + x];
                // With corner heights 1, 2 and 3 and shares of 0.25 and 0.5 toward the last two,
                // this gives 1 + 0.25 + 1 = 2.25.
                top = std::max(top,
                               base + (ground[first + 1].y - base) * towardB + (ground[first + 2].y - base) * towardC);
            }
        });
    }
    return heights;
}

/// The floors that an agent fits on, less its radius at every wall and drop.
Voxels FindFloors(std::span<const Vec3> ground, std::span<const Vec3> walls, const NavGrid::Layout& layout,
                  const NavBakeSettings& settings) {
    rcContext context(/*state=*/false);
    const Rect bounds = layout.Bounds();
    const Vec3 low(bounds.min.x, -NavGrid::MaxHeight, bounds.min.y);
    const Vec3 high(bounds.max.x, NavGrid::MaxHeight, bounds.max.y);
    // Recast counts in voxels: a step of 0.4 becomes 8, and an agent height of 1.8 becomes 36.
    const int step = Math::RoundToInt(settings.maxStep / VoxelHeight);
    const int headroom = Math::RoundToInt(settings.agentHeight / VoxelHeight);
    const float minNormalY = std::cos(settings.maxSlope * Math::DegToRad);

    const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, layout.Width(), layout.Depth(), &low.x, &high.x, layout.cellSize,
                             VoxelHeight)) {
        throw std::bad_alloc();
    }
    for (const auto& [corners, isGround] : {std::pair(ground, true), std::pair(walls, false)}) {
        for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
            const Vec3* triangle = &corners[first];
            const Vec3 normal = Math::Normalize(Math::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
            // Without regard to the sign, as the winding varies. The underside of a box thus
            // counts as a floor too, which does no harm because `Bake` looks only at the topmost
            // one.
            const bool isWalkable = isGround && std::abs(normal.y) >= minNormalY;
            // When spans merge and their tops differ by no more than `step`, Recast keeps the
            // walkable mark, so a wall that low does not close the ground.
            rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x,
                                isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *field, step);
        }
    }
    // Has to come after the walls, whose spans also take away headroom from the floors below them.
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    Voxels floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // A radius of 0.5 with cells of 0.25 takes away 2 cells. At least one must go even for a
    // radius of 0: `NavGrid::BuildTile` links open neighbours without comparing heights, and this
    // closed band is what parts the top of a cliff from its foot.
    const int margin = std::max(Math::CeilToInt(settings.agentRadius / layout.cellSize), 1);
    if (!rcBuildCompactHeightfield(&context, headroom, step, *field, *floors) ||
        !rcErodeWalkableArea(&context, margin, *floors)) {
        throw std::bad_alloc();
    }
    return floors;
}

}  // namespace

void NavMeshBaker::AddGround(std::span<const Vec3> corners) {
    _ground.insert(_ground.end(), corners.begin(), corners.end());
}

void NavMeshBaker::AddGroundRect(Rect area, float height) {
    const Vec3 low(area.min.x, height, area.min.y);
    const Vec3 high(area.max.x, height, area.max.y);
    AddGround(std::array{low, Vec3(low.x, height, high.z), high, low, high, Vec3(high.x, height, low.z)});
}

void NavMeshBaker::AddWalls(std::span<const Vec3> corners) {
    _walls.insert(_walls.end(), corners.begin(), corners.end());
}

void NavMeshBaker::AddBlocked(const Footprint& footprint) {
    _blocked.push_back(footprint);
}

void NavMeshBaker::AddColliders(const Node& root, LayerMask ground, LayerMask walls) {
    // Leaves out the whole subtree. Obstacles are cut out of the tiles later, and baked in they
    // would still block their old place after moving.
    if (root.Get<NavObstacle>() != nullptr) {
        return;
    }
    const bool isGround = (Layers::Mask(root.Layer()) & ground) != 0;
    const bool isWall = (Layers::Mask(root.Layer()) & walls) != 0;
    for (const auto& component : root.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider == nullptr || !collider->IsEnabled() || collider->IsTrigger() || !(isGround || isWall)) {
            continue;
        }
        if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            // Ground wins when the layer is in both masks.
            isGround ? AddGround(mesh->WorldCorners()) : AddWalls(mesh->WorldCorners());
        } else if (const Solid solid = collider->WorldSolid(); isGround && solid.kind == Solid::Kind::Box) {
            AddGround(BoxTriangles(solid));
        } else {
            // Reached by walls that are not meshes and by ground that is neither mesh nor box. A
            // footprint has no height, so it closes its cells even if the shape hangs far above
            // them.
            AddBlocked(FootprintOf(solid));
        }
    }
    // Inactive children are skipped with all below them; the node that the caller passes in is not
    // tested.
    for (const Node* child : root.Children()) {
        if (child->IsActiveSelf()) {
            AddColliders(*child, ground, walls);
        }
    }
}

std::vector<std::byte> NavMeshBaker::Bake(const NavBakeSettings& settings) const {
    if (_ground.empty()) {
        Log::Error("[NavMeshBaker] There is no ground to bake");
        return {};
    }
    const NavGrid::Layout layout = LayoutAround(_ground, settings);
    // Divides instead of multiplying, so that huge counts cannot overflow; `tilesDeep` is at least
    // 1.
    if (layout.tilesAcross > NavGrid::MaxTiles / layout.tilesDeep) {
        Log::Error("[NavMeshBaker] The ground is too large for cells of {}", settings.cellSize);
        return {};
    }

    const Voxels floors = FindFloors(_ground, _walls, layout, settings);
    const std::vector<float> heights = TopHeights(_ground, layout);
    NavGrid grid(layout);
    layout.ForCells(layout.Bounds(), [&](int x, int z) {
        const float height = heights[z * layout.Width() + x];
        const rcCompactCell& column = floors->cells[z * layout.Width() + x];
        // Spans run from bottom to top. For an empty column this number means nothing, which is
        // why `count` is tested first. With a step of 0.4, a steep ramp at 3 above a floor at 0
        // closes the cell, since 3 > 0 + 0.4.
        const int top = column.index + column.count - 1;
        // The top floor may still be buried, under ground that is too steep to be one.
        const bool isWalkable = column.count > 0 && height != NoGround && floors->areas[top] != RC_NULL_AREA &&
                                height <= floors->bmin[1] + floors->spans[top].y * VoxelHeight + settings.maxStep;
        grid.SetCell(x, z, height, isWalkable);
    });
    // Must follow the loop above, as `SetCell` would open the cells again. `Block` adds the
    // agent's radius itself, so the footprints are kept at their own size.
    for (const Footprint& footprint : _blocked) {
        grid.Block(footprint);
    }
    return grid.Save();
}

}  // namespace Engine
