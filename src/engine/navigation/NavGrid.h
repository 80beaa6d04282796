#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

namespace Engine {

/// What a bake leaves of the ground: for each square cell, its height and whether an agent's centre may be there.
/// Cliffs show as unwalkable bands, so the polygons made from it can be flat; heights are looked up here instead.
class NavGrid {
public:
    static constexpr int TileCells = 32;
    static constexpr int MaxTiles = 4096;
    static constexpr float MaxHeight = 63.0f;

    struct Layout {
        Vec2 origin;
        float cellSize = 0.0f;
        float agentRadius = 0.0f;
        int tilesAcross = 0;
        int tilesDeep = 0;

        int Width() const { return tilesAcross * TileCells; }
        int Depth() const { return tilesDeep * TileCells; }
        int TileCount() const { return tilesAcross * tilesDeep; }
        float TileSize() const { return cellSize * TileCells; }
        Rect Bounds() const { return {origin, origin + Vec2(tilesAcross, tilesDeep) * TileSize()}; }
        Vec2 CellCenter(int x, int z) const { return origin + (Vec2(x, z) + 0.5f) * cellSize; }

        /// Calls `visit(x, z)` for every cell that the area reaches.
        template <class Visit>
        void ForCells(const Rect& area, Visit visit) const {
            const Vec2 low = (area.min - origin) / cellSize;
            const Vec2 high = (area.max - origin) / cellSize;
            const int lastX = std::min(Math::FloorToInt(high.x), Width() - 1);
            const int lastZ = std::min(Math::FloorToInt(high.y), Depth() - 1);
            for (int z = std::max(Math::FloorToInt(low.y), 0); z <= lastZ; ++z) {
                for (int x = std::max(Math::FloorToInt(low.x), 0); x <= lastX; ++x) {
                    visit(x, z);
                }
            }
        }
    };

    /// One tile's polygons in Detour's format; empty where nothing is walkable.
    using Tile = std::vector<unsigned char>;

    NavGrid() = default;
    explicit NavGrid(const Layout& layout);

    /// The grid and all its tiles, without obstacles.
    std::vector<std::byte> Save() const;
    /// None for bytes that `Save` did not make.
    static std::optional<NavGrid> Read(std::span<const std::byte> bytes, std::vector<Tile>& tiles);

    const Layout& GetLayout() const { return _layout; }
    void SetCell(int x, int z, float height, bool isWalkable);
    void Block(const Footprint& footprint);

    /// Smooth between the cells; meant for points of the mesh.
    float HeightAt(float x, float z) const;
    /// Tiles are numbered row by row.
    Tile BuildTile(int number, std::span<const Footprint> obstacles) const;

private:
    bool IsWalkable(int x, int z) const;

    Layout _layout;
    std::vector<std::int16_t> _cells;  ///< Twice the height in steps, plus 1 when walkable.
};

}  // namespace Engine
