#pragma once

#include <string_view>
#include <vector>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {
class EnemySpawnGroup;
}

namespace Zentoria::Content {

struct SpawnGroupPlan {
    std::string_view key;    ///< Of its `EnemySpawnGroupData` row.
    std::string_view enemy;  ///< The key of its `EnemyData` row.
    Vec3 position;           ///< On the ground, in the parent's space.
    int count = 1;
    float radius = 1.0f;  ///< Of spawning and wandering. Keep all of that circle walkable.
    /// For fliers only: two or more points on the ground, in the parent's space, which they go round.
    std::vector<Vec3> flyingPath{};
    /// A kill quest shows the first group of its enemy that has this.
    bool isQuestFocusTarget = true;
};

/// Adds a spawn group with its rings, countdown and focus arrow, under a parent that is not scaled. The hunter hunts
/// it by himself unless its enemy is an elite, a boss or a flier.
EnemySpawnGroup& PlaceSpawnGroup(Node& parent, const SpawnGroupPlan& plan);

}  // namespace Zentoria::Content
