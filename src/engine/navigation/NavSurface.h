#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSpot.h"

namespace Engine {

/// A loaded navigation mesh: flat polygons in tiles, rebuilt from the grid wherever the obstacles change.
/// Distances are as seen from above, and every point that comes out is lifted to the ground.
class NavSurface {
public:
    /// How far something may be from the mesh and still be taken to stand on it.
    static constexpr float NearRadius = 32.0f;
    static constexpr float Anywhere = std::numeric_limits<float>::infinity();

    /// The loaded one with the obstacles as they are now, or null.
    static NavSurface* Current();
    static void Install(std::unique_ptr<NavSurface> surface);

    NavSurface(NavGrid grid, std::vector<NavGrid::Tile> tiles);

    /// Never 0, and never the same for two meshes.
    std::uint32_t Revision() const { return _revision; }

    std::optional<NavSpot> Nearest(Vec3 point, float radius) const;
    /// The same among the points that are within the radius with their height counted.
    std::optional<NavSpot> NearestInSphere(Vec3 point, float radius) const;
    Vec3 NearestEdge(const NavSpot& from) const;

    /// The spot at `to` when the straight way there is free.
    std::optional<NavSpot> Sight(const NavSpot& from, Vec3 to) const;
    /// Where a short move ends when it slides along the walls.
    NavSpot Slide(const NavSpot& from, Vec3 to) const;
    Vec3 OnGround(Vec3 point) const { return {point.x, _grid.HeightAt(point.x, point.z), point.z}; }

    /// Fills `corners` from the end of the path back to its first corner; it never stays empty.
    NavMesh::PathStatus FindPath(const NavSpot& from, Vec3 to, std::vector<NavSpot>& corners);

private:
    using Island = unsigned short;

    template <class Accept>
    std::optional<NavSpot> Search(Vec3 point, float radius, Accept accepts) const;

    void CutOut(std::span<const Footprint> obstacles);
    void SetTile(int number, NavGrid::Tile tile);
    void NumberIslands();
    Island IslandOf(dtPolyRef polygon) const;

    NavGrid _grid;
    std::vector<NavGrid::Tile> _tiles;  ///< The memory that `_mesh` works in.
    std::vector<Footprint> _obstacles;  ///< As they are cut out now.
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::uint32_t _revision;
    std::uint32_t _obstacleRevision = 0;
    bool _hasIslands = false;
    std::vector<dtPolyRef> _toNumber;
};

}  // namespace Engine
