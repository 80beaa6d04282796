#pragma once

#include "runtime/pools/ObjectPoolManager.h"

namespace Zentoria::ArcadeWorld::Battle {
class Bullet;
}

namespace Zentoria::Common {

/// One pool of bullets for each row of the bullet table, filled at start-up.
class BulletPoolManager {
public:
    static constexpr std::string_view TemplateFolder = "ArcadeWorld/Bullet/";

    static void Init();
    static bool IsInitialized() { return _isInitialized; }
    static bool CheckPoolExists(std::string_view nameKey);

    /// Null, silently, for a key without a pool.
    static Bullet* Get(std::string_view objName);
    static void Return(Bullet& obj);
    static void ReturnAll();
    /// Destroys every bullet.
    static void ReleasePool();

private:
    static ObjectPoolManager<Bullet>& Pools();

    static inline bool _isInitialized = false;
};

}  // namespace Zentoria::Common
