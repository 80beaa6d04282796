#pragma once

#include "Zentoria.h"

namespace Zentoria::ForBuilding {
class ChestStore;
}

namespace Zentoria::Content {

/// Every kind of chest: its model, its template and its icon.
void RegisterChests();

/// A stone dais on which chests appear; `key` is its row of the spawner table.
Node& AddChestSpawner(Node& parent, std::string_view key, Vec3 at);

/// The yard with its five slots, the place that takes a carried chest, and the mark for a chest that is ready. They
/// stand around the store's own node, in front of which (toward -z) 7 units must be free.
void AddChestYard(ChestStore& store);
/// In the store's space: where a carried chest is handed in, and where the chest screen opens.
inline constexpr Vec3 ChestInsertSpot{-2.2f, 0.0f, -5.4f};
inline constexpr Vec3 ChestCounterSpot{2.6f, 0.0f, -3.86f};

}  // namespace Zentoria::Content
