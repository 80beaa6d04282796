#pragma once

#include <cstdint>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld {

/// What is saved of one enemy spawn group.
struct EnemySpawnerStatus {
    int id = -1;  ///< Its `EnemySpawnGroupData` row.
    int EnemyCount = 0;
    std::int64_t LastRespawnedTimeTick = 0;  ///< Local `DateTime` ticks from which the cool time counts.
};

}  // namespace Zentoria::ArcadeWorld
