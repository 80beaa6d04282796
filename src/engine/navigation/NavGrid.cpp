/*
 * Stores the ground as packed 16-bit cells and turns them, tile by tile, into flat Detour
 * polygons. Cells are set first and blocked afterwards; `BuildTile` then only reads them. It marks
 * the open cells of a tile, takes out the obstacles it was given and links open neighbours, and
 * `MakePolygons` lets Detour's tile cache builder trace the result. `Save` and `Read` mirror each
 * other: mark, layout, cells, then size and bytes of each tile, so a change to one needs the same
 * change in the other.
 */
#include "engine/navigation/NavGrid.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::uint32_t FormatMark = 0x3156414E;  // "NAV1"
// At this scale the greatest height, 63, becomes 16128 steps; twice that plus the walkable bit is
// 32257, which still fits into 16 bits.
constexpr float HeightStepsPerUnit = 256.0f;
constexpr float CliffInCells = 3.0f;         ///< A rise between two cells that no walkable ground has.
constexpr float OutlineErrorInCells = 1.1f;  ///< Just enough to make a slanted wall straight instead of stairs.

constexpr int Side = NavGrid::TileCells;
using TileBytes = std::array<unsigned char, Side * Side>;

/// In the order of Detour's connection bits.
constexpr std::array<std::pair<int, int>, 4> Directions{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// Appends the raw memory of the values, so the saved form follows `T` itself: a new or moved field
// in `NavGrid::Layout` changes the format.
template <class T>
void Put(std::vector<std::byte>& bytes, const T* values, std::size_t count = 1) {
    const auto more = std::as_bytes(std::span(values, count));
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Reads from the front of `bytes` and moves the span on. When too few are left, neither the span
// nor the target changes.
template <class T>
bool Take(std::span<const std::byte>& bytes, T* values, std::size_t count = 1) {
    const auto target = std::as_writable_bytes(std::span(values, count));
    if (bytes.size() < target.size()) {
        return false;
    }
    std::copy_n(bytes.begin(), target.size(), target.begin());
    bytes = bytes.subspan(target.size());
    return true;
}

// Expects `params` to hold the place and scale of the tile and fills in the polygons itself. The
// tile is empty both when a builder step fails and when no polygon comes out.
NavGrid::Tile MakePolygons(TileBytes& areas, TileBytes& connections, dtNavMeshCreateParams params) {
    dtTileCacheLayerHeader header{.width = Side, .height = Side, .maxx = Side - 1, .maxy = Side - 1};
    // All zero, so the builder's climb limit never parts two cells; a cliff must already show as
    // closed cells.
    TileBytes heights{};
    TileBytes regions{};
    dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};

    dtTileCacheAlloc memory;
    const auto freeContours = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freeMesh = [&](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); };
    // Both pointers free through `memory`, which is declared before them and so outlives them.
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeContours)> contours(dtAllocTileCacheContourSet(&memory),
                                                                                  freeContours);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh(dtAllocTileCachePolyMesh(&memory), freeMesh);
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, 1)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, 1, OutlineErrorInCells, *contours)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *contours, *mesh))) {
        Log::Error("[NavMesh] The ground at ({}, {}) is too intricate to walk on", params.bmin[0], params.bmin[2]);
        return {};
    }

    // Detour's query filter passes a polygon only if it has a flag in common with it, so with
    // flags of zero no query would find any ground.
    std::fill_n(mesh->flags, mesh->npolys, 1);
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return {};
    }
    // Detour allocated this block, so it has to go back through `dtFree`; the returned tile is a
    // copy.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owned(data, dtFree);
    return {data, data + size};
}

}  // namespace

NavGrid::NavGrid(const Layout& layout) : _layout(layout), _cells(layout.Width() * layout.Depth()) {}

std::vector<std::byte> NavGrid::Save() const {
    std::vector<std::byte> bytes;
    Put(bytes, &FormatMark);
    Put(bytes, &_layout);
    Put(bytes, _cells.data(), _cells.size());
    for (int number = 0; number < _layout.TileCount(); ++number) {
        const Tile tile = BuildTile(number, {});
        const auto size = static_cast<std::uint32_t>(tile.size());
        Put(bytes, &size);
        Put(bytes, tile.data(), size);
    }
    return bytes;
}

std::optional<NavGrid> NavGrid::Read(std::span<const std::byte> bytes, std::vector<Tile>& tiles) {
    std::uint32_t mark = 0;
    Layout layout;
    // The size is tested before the cells are allocated, and by division, so that large counts
    // cannot overflow: 5 tiles deep allow 4096 / 5 = 819 across. The negated comparison also turns
    // down a cell size that is NaN.
    if (!Take(bytes, &mark) || mark != FormatMark || !Take(bytes, &layout) || !(layout.cellSize > 0.0f) ||
        layout.tilesAcross < 1 || layout.tilesDeep < 1 || layout.tilesAcross > MaxTiles / layout.tilesDeep) {
        return std::nullopt;
    }
    NavGrid grid(layout);
    if (!Take(bytes, grid._cells.data(), grid._cells.size())) {
        return std::nullopt;
    }
    tiles.resize(layout.TileCount());
    for (Tile& tile : tiles) {
        std::uint32_t size = 0;
        // Size 0 is a tile without walkable ground; any other must at least hold Detour's header.
        // As the size is known to fit here, the `Take` below cannot fail.
        if (!Take(bytes, &size) || size > bytes.size() || (size != 0 && size < sizeof(dtMeshHeader))) {
            return std::nullopt;
        }
        tile.resize(size);
        Take(bytes, tile.data(), size);
    }
    return grid;
}

void NavGrid::SetCell(int x, int z, float height, bool isWalkable) {
    // A height of 1.5 is 384 steps and is stored as 768, or as 769 when walkable.
    const int steps = Math::RoundToInt(Math::Clamp(height, -MaxHeight, MaxHeight) * HeightStepsPerUnit);
    _cells[z * _layout.Width() + x] = static_cast<std::int16_t>(steps * 2 + (isWalkable ? 1 : 0));
}

void NavGrid::Block(const Footprint& footprint) {
    // Grown because a cell tells where an agent's centre may be, not its rim. Only the lowest bit
    // is cleared below; the height stays, as `HeightAt` may still blend it in for points beside
    // the footprint.
    const Footprint blocked = footprint.Grown(_layout.agentRadius);
    _layout.ForCells(blocked.Bounds(), [&](int x, int z) {
        if (blocked.Contains(_layout.CellCenter(x, z))) {
            _cells[z * _layout.Width() + x] &= ~1;
        }
    });
}

// Cells outside the grid count as closed, which `BuildTile` needs for the rim of the outermost
// tiles.
bool NavGrid::IsWalkable(int x, int z) const {
    return x >= 0 && x < _layout.Width() && z >= 0 && z < _layout.Depth() && (_cells[z * _layout.Width() + x] & 1) != 0;
}

float NavGrid::HeightAt(float x, float z) const {
    const int width = _layout.Width();
    // Less a half, so that whole numbers fall on cell centres: with origin 0 and cells of 0.25, x
    // = 1 gives 3.5, halfway between the centres of cells 3 and 4.
    const Vec2 place = (Vec2(x, z) - _layout.origin) / _layout.cellSize - 0.5f;
    // Ends one short of the last cell, as its neighbour is read too. Within half a cell of the
    // border, `share` leaves the range 0 to 1 and the slope is simply carried on.
    const int cellX = Math::Clamp(Math::Truncate(place.x), 0, width - 2);
    const int cellZ = Math::Clamp(Math::Truncate(place.y), 0, _layout.Depth() - 2);
    const std::int16_t* first = &_cells[cellZ * width + cellX];
    const std::array cells{first[0], first[1], first[width], first[width + 1]};

    // At the very edge of the mesh, some of the four may lie beyond a cliff.
    const auto heightOf = [](std::int16_t cell) { return static_cast<float>(cell >> 1) / HeightStepsPerUnit; };
    // The first walkable cell of the four, or just the first when none is, gives the height by
    // which the others are judged. With cells of 0.25, one that differs by more than 0.75 is
    // replaced by it.
    const float walkable = heightOf(*std::ranges::max_element(cells, {}, [](std::int16_t cell) { return cell & 1; }));
    const auto corner = [&](int index) {
        const float height = heightOf(cells[index]);
        return std::abs(height - walkable) > CliffInCells * _layout.cellSize ? walkable : height;
    };
    const Vec2 share = place - Vec2(cellX, cellZ);
    return Math::Lerp(Math::Lerp(corner(0), corner(1), share.x), Math::Lerp(corner(2), corner(3), share.x), share.y);
}

NavGrid::Tile NavGrid::BuildTile(int number, std::span<const Footprint> obstacles) const {
    // With 3 tiles across, number 7 is tile (1, 2), whose first cell is (32, 64).
    const int tileX = number % _layout.tilesAcross;
    const int tileZ = number / _layout.tilesAcross;
    const int firstX = tileX * Side;
    const int firstZ = tileZ * Side;

    // With a rim of the neighbours' cells, which tells the passages to them from the walls.
    std::array<bool, (Side + 2) * (Side + 2)> openCells{};
    const auto isOpen = [&](int x, int z) -> bool& { return openCells[(z + 1) * (Side + 2) + x + 1]; };
    for (int z = -1; z <= Side; ++z) {
        for (int x = -1; x <= Side; ++x) {
            isOpen(x, z) = IsWalkable(firstX + x, firstZ + z);
        }
    }
    const Rect rim{_layout.CellCenter(firstX - 1, firstZ - 1), _layout.CellCenter(firstX + Side, firstZ + Side)};
    for (const Footprint& obstacle : obstacles) {
        const Footprint blocked = obstacle.Grown(_layout.agentRadius);
        const Rect bounds = blocked.Bounds();
        // Cut to the rim, so that the indices stay inside `openCells` however large the obstacle
        // is.
        _layout.ForCells({glm::max(bounds.min, rim.min), glm::min(bounds.max, rim.max)}, [&](int x, int z) {
            isOpen(x - firstX, z - firstZ) &= !blocked.Contains(_layout.CellCenter(x, z));
        });
    }

    TileBytes areas{};
    TileBytes connections{};
    for (int cell = 0; cell < Side * Side; ++cell) {
        if (!isOpen(cell % Side, cell / Side)) {
            continue;
        }
        areas[cell] = DT_TILECACHE_WALKABLE_AREA;
        for (int direction = 0; direction < 4; ++direction) {
            const int x = cell % Side + Directions[direction].first;
            const int z = cell / Side + Directions[direction].second;
            const bool leavesTile = x < 0 || x == Side || z < 0 || z == Side;
            // The low four bits link cells inside the tile, the high four mark passages into the
            // next one. With an open neighbour at x + 1, cell (30, 5) gets bit 2 and cell (31, 5)
            // gets bit 6.
            connections[cell] |= isOpen(x, z) ? 1 << (leavesTile ? direction + 4 : direction) : 0;
        }
    }
    if (areas == TileBytes{}) {
        return {};
    }

    const Vec2 low = _layout.origin + Vec2(tileX, tileZ) * _layout.TileSize();
    const Vec2 high = low + _layout.TileSize();
    return MakePolygons(areas, connections,
                        {.tileX = tileX,
                         .tileY = tileZ,
                         .bmin = {low.x, 0.0f, low.y},
                         .bmax = {high.x, 1.0f, high.y},
                         .walkableClimb = 1.0f,
                         .cs = _layout.cellSize,
                         .ch = 1.0f});
}

}  // namespace Engine
