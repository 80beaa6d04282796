/*
 * Makes an empty pool for each effect row that has a template and fills it on the first `Get`.
 * `Init` also sorts the keys by pool type, which lets `DestroyPools` drop one kind while the
 * others stay. `Get` starts from the row and not from the pools, so it can rebuild a pool that was
 * destroyed.
 */
#include "runtime/pools/EffectPoolManager.h"

#include "battle/Effect.h"
#include "data/statics/EffectData.h"
#include "runtime/CacheResourceManager.h"

namespace Zentoria::Common {

ObjectPoolManager<Effect>& EffectPoolManager::Pools() {
    static ObjectPoolManager<Effect> pools;
    return pools;
}

void EffectPoolManager::Init() {
    if (_isInitialized) {
        return;
    }
    Pools().Init("EffectObjectPool");
    for (const EffectData* row : EffectData::GetAllData()) {
        _poolTypeDatas[row->PoolType_Enum].push_back(row->key);
        CreatePool(*row, 0);
    }
    _isInitialized = true;
}

TemplatePtr EffectPoolManager::TryGetEffect(std::string_view nameKey) {
    CacheResourceManager& cache = CacheResourceManager::Instance();
    TemplatePtr origin = cache.GetEffect(nameKey);
    if (!origin) {
        Log::Error("CreateEffect: 경로에 이펙트가 없거나 Effect 컴포넌트가 없습니다! 경로({})",
                   cache.GetEffectPath(nameKey));
    }
    return origin;
}

void EffectPoolManager::CreatePool(const EffectData& row, int count) {
    if (const TemplatePtr origin = TryGetEffect(row.Prefab)) {
        // The pool calls this initializer again whenever it grows, so the captured row must
        // outlive the pool.
        Pools().CreatePool(row.key, origin, count, [&row](Effect& effect) { effect.Init(row); });
    }
}

Effect* EffectPoolManager::Get(std::string_view objName) {
    const EffectData* row = EffectData::Get(objName);
    if (row == nullptr) {
        return nullptr;
    }
    if (!Pools().CheckPoolExists(objName)) {
        CreatePool(*row, row->PoolCapacity);
    }
    // A pool from `Init` starts with 0 objects. With a `PoolCapacity` of 5, the first call makes 5
    // here and hands out one, which leaves 4 waiting.
    if (ObjectPool<Effect>* pool = Pools().TryGetPool(objName); pool != nullptr && pool->InactiveCount() == 0) {
        pool->Prepare(row->PoolCapacity, true);
    }
    return Pools().Get(objName, row->PoolCapacity);
}

void EffectPoolManager::Return(Effect& obj) {
    Pools().Return(obj, obj.Data().key);
}

void EffectPoolManager::ReturnAll() {
    Pools().ReturnAll();
}

void EffectPoolManager::DestroyPools(E_PoolType poolType) {
    for (const std::string& key : _poolTypeDatas[poolType]) {
        // Keys whose template failed to load are listed too; `ReleasePool` passes over a key
        // without a pool.
        Pools().ReleasePool(key);
    }
}

void EffectPoolManager::Release() {
    Pools().Release();
}

}  // namespace Zentoria::Common
