#pragma once

#include <cstddef>
#include <vector>

#include "Zentoria.h"

/// The land as physics and navigation know it. What one sees of it is in scenery/.
namespace Zentoria::Content {

/// For every region a floor, and an unseen wall along its edge that keeps loot and knocked-back units ashore.
void AddTerrainColliders(Node& parent);

/// The bytes for `NavMesh::Load`. Slow: the build calls it (tools/bake), and the game loads the resource "navigation".
std::vector<std::byte> BakeNavigation();

}  // namespace Zentoria::Content
