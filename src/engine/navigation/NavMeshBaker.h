#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/Footprint.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Node;

struct NavBakeSettings {
    float cellSize = 0.25f;
    float agentRadius = 0.4f;  ///< The mesh keeps this far from walls, drops and obstacles.
    float agentHeight = 1.6f;
    float maxStep = 0.4f;
    float maxSlope = 45.0f;
};

/// Turns level geometry, within 60 units of height 0, into the bytes that `NavMesh::Load` takes. Slow: it is meant for
/// build time and for tests. Triangles are three world corners each, wound either way. Where floors overlap, only the
/// top one is walkable.
///
///     NavMeshBaker baker;
///     baker.AddGroundRect({{-10, -10}, {10, 10}});
///     NavMesh::Load(baker.Bake());
class NavMeshBaker {
public:
    /// Walkable wherever it is level enough.
    void AddGround(std::span<const Vec3> corners);
    /// A level floor; the rectangle's y is the world's z.
    void AddGroundRect(Rect area, float height = 0.0f);
    /// Never walkable, and in the way.
    void AddWalls(std::span<const Vec3> corners);
    /// Blocks the ground under it for good.
    void AddBlocked(const Footprint& footprint);

    /// Adds the enabled colliders at and below `root`, whether or not that is active. Left out are triggers, children
    /// that are switched off, and all that is on or below a node with a `NavObstacle`, which cuts at run time instead.
    /// Ground must be meshes or boxes. Walls that are not meshes block the ground under them at any height.
    void AddColliders(const Node& root, LayerMask ground, LayerMask walls);

    /// Empty, with an error logged, when there is no ground.
    std::vector<std::byte> Bake(const NavBakeSettings& settings = {}) const;

private:
    std::vector<Vec3> _ground;
    std::vector<Vec3> _walls;
    std::vector<Footprint> _blocked;
};

}  // namespace Engine
