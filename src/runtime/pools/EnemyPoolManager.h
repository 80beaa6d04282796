#pragma once

#include <string_view>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {
class Enemy;
}

namespace Zentoria::Common {

/// One pool of initialised enemies for each `EnemyData` row that has a capacity.
class EnemyPoolManager {
public:
    static constexpr std::string_view TemplateFolder = "ArcadeWorld/Enemy/";

    static void Init();
    static bool IsInitialized() { return _isInitialized; }
    static bool CheckPoolExists(std::string_view nameKey);
    /// A dead enemy, for `ResetAndAlive`. Null, silently, without such a pool.
    static Enemy* Get(std::string_view objName);
    static void Return(Enemy& obj);
    static void ReturnAll();
    static void ReleasePool();

private:
    static inline bool _isInitialized = false;
};

}  // namespace Zentoria::Common
