#pragma once

#include <string_view>

namespace Zentoria::Content {

/// "ArcadeWorld/Enemy/" + the key of every enemy, "ArcadeWorld/EnemyFace/Face_" + the same, and their finder.
void RegisterEnemies();
/// By key, without the tables.
bool IsEliteOrBoss(std::string_view enemy);

/// Everything under "ArcadeWorld/CharacterHUD/".
void RegisterCharacterHUDs();

inline void RegisterUnits() {
    RegisterEnemies();
    RegisterCharacterHUDs();
}

}  // namespace Zentoria::Content
