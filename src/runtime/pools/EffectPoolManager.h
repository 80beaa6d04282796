#pragma once

#include "data/E_PoolType.h"
#include "runtime/pools/ObjectPoolManager.h"

namespace Quillfen::Statics {
struct EffectData;
}
namespace Zentoria::ArcadeWorld::Battle {
class Effect;
}

namespace Zentoria::Common {

/// One pool of effects for each row of the effect table, filled when it is first drawn on.
class EffectPoolManager {
public:
    static void Init();
    static bool IsInitialized() { return _isInitialized; }

    /// The template of that name; null, with an error line, when there is none.
    static TemplatePtr TryGetEffect(std::string_view nameKey);
    /// Null for a key without a row or a template.
    static Effect* Get(std::string_view objName);
    static void Return(Effect& obj);
    static void ReturnAll();

    /// Destroys the effects of that kind, also those that are playing. The next `Get` makes their pool again.
    static void DestroyPools(E_PoolType poolType);
    static void Release();

private:
    static ObjectPoolManager<Effect>& Pools();
    static void CreatePool(const EffectData& row, int count);

    static inline bool _isInitialized = false;
    static inline OrderedMap<E_PoolType, std::vector<std::string>> _poolTypeDatas;  ///< The keys of each kind.
};

}  // namespace Zentoria::Common
