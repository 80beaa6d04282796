#pragma once

#include <cstdint>

#include "Zentoria.h"

namespace Zentoria::Chest {

/// What is saved of one chest spawner.
struct ChestSpawnerStatus {
    int id = -1;                             ///< Stays -1: the key of the save's map names the spawner.
    int SpawnedChestID = -1;                 ///< The kind of chest that lies there, or -1.
    std::int64_t RespawnFinishTimeTick = 0;  ///< Local `DateTime` ticks from which the next may appear.
    int NextChestIndex = 0;                  ///< Its place in the spawner's respawn order.

    bool IsChestSpawned() const { return SpawnedChestID != -1; }
};

}  // namespace Zentoria::Chest
