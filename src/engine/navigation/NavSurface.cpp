/*
 * Answers nearest-point, sight, sliding and path queries on a Detour mesh, and rebuilds its tiles
 * when obstacles change. Current() compares the obstacles' revision with the one it last cut out;
 * each rebuilt tile gives the mesh a new revision and makes the island numbers stale until
 * FindPath needs them. Queries run at height 0, since the mesh is flat, and their results are
 * lifted by OnGround. A NavSpot has to come from the present revision, because its polygon
 * reference dies with its tile.
 */
#include "engine/navigation/NavSurface.h"

#include <algorithm>
#include <array>

#include "engine/navigation/NavObstacle.h"

namespace Engine {
namespace {

constexpr int MaxPolygonsPerTile = 512;
constexpr int MaxSearchedPolygons = 16384;
// A longer corridor is cut off here; its last polygon is then not the goal's, and FindPath reports
// a partial path.
constexpr int MaxPathPolygons = 1024;
constexpr int MaxPathCorners = 256;
constexpr int MaxSightPolygons = 128;
constexpr int MaxSlidePolygons = 32;
constexpr float FirstSearchReach = 0.5f;
constexpr float SamePoint = 1e-3f;

std::uint32_t NextRevision() {
    static std::uint32_t last = 0;
    return ++last;
}

std::unique_ptr<NavSurface>& Installed() {
    static std::unique_ptr<NavSurface> surface;
    return surface;
}

template <class Visit>
struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    // Detour hands over the polygons in batches. for_each_n copies the callable, so a visitor that
    // gathers results must hold them by reference.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* refs, int count) override {
        std::for_each_n(refs, count, visit);
    }

    Visit visit;
};

}  // namespace

NavSurface* NavSurface::Current() {
    NavSurface* surface = Installed().get();
    // Both revisions start at 0, so a mesh costs no rebuild here until some obstacle has been
    // enabled or changed.
    if (surface != nullptr && surface->_obstacleRevision != NavObstacle::Revision()) {
        surface->_obstacleRevision = NavObstacle::Revision();
        surface->CutOut(NavObstacle::AllFootprints());
    }
    return surface;
}

void NavSurface::Install(std::unique_ptr<NavSurface> surface) {
    Installed() = std::move(surface);
}

NavSurface::NavSurface(NavGrid grid, std::vector<NavGrid::Tile> tiles)
    : _grid(std::move(grid)), _tiles(tiles.size()), _revision(NextRevision()) {
    const NavGrid::Layout& layout = _grid.GetLayout();
    const dtNavMeshParams params{.orig = {layout.origin.x, 0.0f, layout.origin.y},
                                 .tileWidth = layout.TileSize(),
                                 .tileHeight = layout.TileSize(),
                                 .maxTiles = layout.TileCount(),
                                 .maxPolys = MaxPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, MaxSearchedPolygons))) {
        throw std::bad_alloc();
    }
    for (int number = 0; number < std::ssize(tiles); ++number) {
        SetTile(number, std::move(tiles[number]));
    }
}

// Tiles are numbered row by row: with four across, number 6 is column 2 of row 1.
void NavSurface::SetTile(int number, NavGrid::Tile tile) {
    const int across = _grid.GetLayout().tilesAcross;
    if (const dtTileRef old = _mesh.getTileRefAt(number % across, number / across, 0)) {
        // The old tile has to leave the mesh before its bytes are replaced below, because the mesh
        // works directly in them.
        _mesh.removeTile(old, nullptr, nullptr);
    }
    _tiles[number] = std::move(tile);
    if (!_tiles[number].empty()) {
        // Flags of 0 leave the memory with `_tiles`; Detour neither copies nor frees it. An empty
        // tile is not added and stays a hole in the mesh.
        _mesh.addTile(_tiles[number].data(), static_cast<int>(_tiles[number].size()), /*flags=*/0, 0, nullptr);
    }
}

// Rebuilds only the tiles near footprints that are in one list and not in the other. An obstacle
// that moved counts twice, so both its old and its new place are marked.
void NavSurface::CutOut(std::span<const Footprint> obstacles) {
    const NavGrid::Layout& layout = _grid.GetLayout();
    std::array<bool, NavGrid::MaxTiles> isStale{};
    const auto markMissing = [&](std::span<const Footprint> these, std::span<const Footprint> from) {
        // Both lists keep their order, so a match is nearly always the one after the last.
        auto next = from.begin();
        for (const Footprint& footprint : these) {
            if (const auto match = std::find(next, from.end(), footprint); match != from.end()) {
                // The search goes on from here. A footprint that is not found further on is looked
                // up in the whole list before it counts as missing, so a changed order or a
                // duplicate marks nothing.
                next = match + 1;
            } else if (std::ranges::find(from, footprint) == from.end()) {
                // A cut reaches beyond the footprint by the agent's radius, so neighbouring tiles
                // may change too; one more cell covers the rounding to the grid.
                layout.ForCells(footprint.Grown(layout.agentRadius + layout.cellSize).Bounds(), [&](int x, int z) {
                    isStale[z / NavGrid::TileCells * layout.tilesAcross + x / NavGrid::TileCells] = true;
                });
            }
        }
    };
    markMissing(obstacles, _obstacles);
    markMissing(_obstacles, obstacles);
    // Has to follow both comparisons, which need the old list, and precede the rebuilding, which
    // cuts out the new one.
    _obstacles.assign(obstacles.begin(), obstacles.end());

    for (int number = 0; number < layout.TileCount(); ++number) {
        if (isStale[number]) {
            SetTile(number, _grid.BuildTile(number, _obstacles));
            _revision = NextRevision();
            _hasIslands = false;
        }
    }
}

/// Numbers the connected parts, in the polygons' flags, so that no search floods one to learn that a goal is on
/// another.
void NavSurface::NumberIslands() {
    constexpr Island Unnumbered = std::numeric_limits<Island>::max();
    const auto forEachPolygon = [&](auto visit) {
        for (int index = 0; index < _mesh.getMaxTiles(); ++index) {
            const dtMeshTile* tile = std::as_const(_mesh).getTile(index);
            const dtPolyRef base = _mesh.getPolyRefBase(tile);
            // Slots without a tile have no header and are passed over.
            for (int polygon = 0; tile->header != nullptr && polygon < tile->header->polyCount; ++polygon) {
                visit(base | polygon, tile->polys[polygon].flags);
            }
        }
    };
    forEachPolygon([](dtPolyRef, Island& island) { island = Unnumbered; });

    Island count = 0;
    forEachPolygon([&](dtPolyRef seed, Island island) {
        if (island != Unnumbered) {
            return;
        }
        // Numbers start at 1: the default query filter lets a polygon pass only when its flags are
        // not 0. With A and B joined and C apart, they get 1, 1 and 2.
        _mesh.setPolyFlags(seed, ++count);
        for (_toNumber.push_back(seed); !_toNumber.empty();) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            _mesh.getTileAndPolyByRefUnsafe(_toNumber.back(), &tile, &polygon);
            _toNumber.pop_back();
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                if (const dtPolyRef neighbour = tile->links[link].ref; IslandOf(neighbour) == Unnumbered) {
                    // Numbered when it is pushed, not when it is popped, so that no polygon enters
                    // the stack twice.
                    _mesh.setPolyFlags(neighbour, count);
                    _toNumber.push_back(neighbour);
                }
            }
        }
    });
    _hasIslands = true;
}

// Gives 0, which is no island's number, for a reference that the mesh doesn't know, since Detour
// then leaves `island` as it is.
NavSurface::Island NavSurface::IslandOf(dtPolyRef polygon) const {
    Island island = 0;
    _mesh.getPolyFlags(polygon, &island);
    return island;
}

/// Looks in ever larger squares, since the answer is nearly always close by.
template <class Accept>
std::optional<NavSpot> NavSurface::Search(Vec3 point, float radius, Accept accepts) const {
    // The sum is finite only if all three parts are. The negated test also turns away a radius
    // that is not a number, while an infinite one passes.
    if (!std::isfinite(point.x + point.y + point.z) || !(radius >= 0.0f)) {
        return std::nullopt;
    }
    const Vec3 flat = Math::Flat(point);
    std::optional<NavSpot> nearest;
    float distance = radius;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        NavSpot spot{.polygon = polygon};
        // A point inside the polygon comes back unchanged, at distance 0.
        _query.closestPointOnPolyBoundary(polygon, &flat.x, &spot.point.x);
        const float toSpot = Math::Distance(flat, spot.point);
        // The second case lets in a first spot exactly at the radius, which also makes a radius of
        // 0 work. Later ties keep the earlier spot.
        if (toSpot < distance || (toSpot == distance && !nearest)) {
            // Lifted before it is judged, since NearestInSphere looks at the height; the distance
            // above stays flat.
            spot.point = OnGround(spot.point);
            if (accepts(spot)) {
                nearest = spot;
                distance = toSpot;
            }
        }
    });

    const Rect bounds = _grid.GetLayout().Bounds();
    const Vec2 center(point.x, point.z);
    // With radius 10 and nothing found, the reach goes 0.5, 2, 8, 10. A hit may lie outside the
    // square that found its polygon: at 0.6 with reach 0.5, another at 0.55 could have been
    // missed, so one more search with reach 0.6 settles it.
    for (float reach = std::min(FirstSearchReach, radius);; reach = std::min(nearest ? distance : reach * 4, radius)) {
        // Clamping keeps the area within the grid, so an endless radius stops once the whole grid
        // has been searched.
        const Rect area{glm::clamp(center - reach, bounds.min, bounds.max),
                        glm::clamp(center + reach, bounds.min, bounds.max)};
        const Vec3 middle(area.Center().x, 0.0f, area.Center().y);
        const Vec3 halfSize(area.Width() * 0.5f, 1.0f, area.Height() * 0.5f);
        _query.queryPolygons(&middle.x, &halfSize.x, &_filter, &visitor);
        if (distance <= reach || area == bounds) {
            return nearest;
        }
    }
}

std::optional<NavSpot> NavSurface::Nearest(Vec3 point, float radius) const {
    return Search(point, radius, [](const NavSpot&) { return true; });
}

std::optional<NavSpot> NavSurface::NearestInSphere(Vec3 point, float radius) const {
    // A spot straight below counts as 0 away while searching, but is refused here if the point is
    // 3 above it and the radius is 2.
    return Search(point, radius, [&](const NavSpot& spot) { return Math::Distance(spot.point, point) <= radius; });
}

Vec3 NavSurface::NearestEdge(const NavSpot& from) const {
    const Vec3 start = Math::Flat(from.point);
    // The grid's diagonal, so that every edge is within reach from anywhere on the mesh.
    const float reach = Math::Length(_grid.GetLayout().Bounds().Size());
    float distance = 0.0f;
    Vec3 edge = start;
    Vec3 normal;
    _query.findDistanceToWall(from.polygon, &start.x, reach, &_filter, &distance, &edge.x, &normal.x);
    return OnGround(edge);
}

std::optional<NavSpot> NavSurface::Sight(const NavSpot& from, Vec3 to) const {
    const Vec3 start = Math::Flat(from.point);
    const Vec3 end = Math::Flat(to);
    std::array<dtPolyRef, MaxSightPolygons> crossed{};
    int count = 0;
    float share = 0.0f;
    const dtStatus status = _query.raycast(from.polygon, &start.x, &end.x, &_filter, &share, nullptr, crossed.data(),
                                           &count, MaxSightPolygons);
    // A goal on the border itself counts as a hit at the very end of the way.
    if (status != DT_SUCCESS || count == 0 ||
        (share < 1.0f && (1.0f - share) * Math::Distance(start, end) > SamePoint)) {
        return std::nullopt;
    }
    return NavSpot{OnGround(to), crossed[count - 1]};
}

NavSpot NavSurface::Slide(const NavSpot& from, Vec3 to) const {
    const Vec3 start = Math::Flat(from.point);
    const Vec3 end = Math::Flat(to);
    std::array<dtPolyRef, MaxSlidePolygons> crossed{};
    int count = 0;
    Vec3 reached;
    const dtStatus status = _query.moveAlongSurface(from.polygon, &start.x, &end.x, &_filter, &reached.x,
                                                    crossed.data(), &count, MaxSlidePolygons);
    // A failed move, or one through too many polygons, stays at `from`. The last polygon crossed
    // is the one that holds the end.
    return status == DT_SUCCESS && count > 0 ? NavSpot{OnGround(reached), crossed[count - 1]} : from;
}

NavMesh::PathStatus NavSurface::FindPath(const NavSpot& from, Vec3 to, std::vector<NavSpot>& corners) {
    if (!_hasIslands) {
        NumberIslands();
    }
    const Island island = IslandOf(from.polygon);
    NavSpot goal = Nearest(to, Anywhere).value_or(from);
    bool isComplete = IslandOf(goal.polygon) == island;
    if (!isComplete) {
        // The goal is on another island, so the path heads for the nearest point of this one and
        // can only be partial.
        goal =
            Search(to, Anywhere, [&](const NavSpot& spot) { return IslandOf(spot.polygon) == island; }).value_or(from);
    }

    corners.clear();
    // Polygons are convex, so within one the straight way is free; the sight test spares open
    // ground the full search.
    if (goal.polygon == from.polygon || Sight(from, goal.point)) {
        corners.push_back(goal);
        return isComplete ? NavMesh::PathStatus::Complete : NavMesh::PathStatus::Partial;
    }

    const Vec3 start = Math::Flat(from.point);
    const Vec3 end = Math::Flat(goal.point);
    std::array<dtPolyRef, MaxPathPolygons> corridor{};
    int length = 0;
    _query.findPath(from.polygon, goal.polygon, &start.x, &end.x, &_filter, corridor.data(), &length, MaxPathPolygons);
    std::array<float, MaxPathCorners * 3> points{};
    std::array<dtPolyRef, MaxPathCorners> polygons{};
    int count = 0;
    const dtStatus status = _query.findStraightPath(&start.x, &end.x, corridor.data(), length, points.data(), nullptr,
                                                    polygons.data(), &count, MaxPathCorners);
    // The first point is the start, and the last comes without a polygon.
    for (int index = count - 1; index > 0; --index) {
        corners.push_back({OnGround({points[index * 3], 0.0f, points[index * 3 + 2]}),
                           polygons[index] != 0 ? polygons[index] : corridor[length - 1]});
    }
    if (corners.empty()) {
        corners.push_back(from);
    }
    // The order matters: an empty corridor makes findStraightPath fail, so the status test keeps
    // `length - 1` from being used as an index of -1.
    isComplete = isComplete && status == DT_SUCCESS && corridor[length - 1] == goal.polygon;
    return isComplete ? NavMesh::PathStatus::Complete : NavMesh::PathStatus::Partial;
}

}  // namespace Engine
