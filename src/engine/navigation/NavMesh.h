#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// The one walkable surface: where the centre of an agent may be. It has hills, cliffs and islands, but never one
/// floor above another. `NavMeshBaker` makes its bytes; every query sees the obstacles as they are now.
namespace Engine::NavMesh {

enum class PathStatus {
    None,     ///< There is no mesh near the start.
    Partial,  ///< It ends at the reachable point that is nearest to the goal.
    Complete,
};

/// Replaces the mesh. Bytes that are not a baked mesh log an error, change nothing and give false.
bool Load(std::span<const std::byte> baked);

/// Of the mesh points within the radius, the one that is nearest as seen from above.
std::optional<Vec3> Sample(Vec3 point, float radius);
/// The nearest point of the mesh's border, searched widely.
std::optional<Vec3> ClosestEdge(Vec3 point);

/// Replaces the contents of `corners` by the points to walk to in turn, the end included and the start left out.
PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace Engine::NavMesh
