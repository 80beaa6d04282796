/*
 * Fills a pool of enemies for each row with a capacity and a template, and ties each enemy to the
 * battle's register. An enemy is set up once, when it is made; `Get` and `Return` then move it
 * between use and its pool. `ReleasePool` drops the pools and reopens `Init`, which otherwise
 * returns at once after its first run.
 */
#include "runtime/pools/EnemyPoolManager.h"

#include "battle/BattleManager.h"
#include "data/statics/EnemyData.h"
#include "runtime/pools/ObjectPoolManager.h"
#include "world/characters/enemies/Enemy.h"

namespace Zentoria::Common {

namespace {

ObjectPoolManager<Enemy>& Pools() {
    static ObjectPoolManager<Enemy> _pool;
    return _pool;
}

/// What an enemy has until its own set-up has read its row.
UnitStat PlaceholderStat() {
    UnitStat stat;
    stat.SetMaxHp(20);
    stat.SetDPS(1);
    stat.SetMoveSpeed(20.0f);
    return stat;
}

}  // namespace

void EnemyPoolManager::Init() {
    if (_isInitialized) {
        return;
    }
    Pools().Init("CharacterPool");
    for (const EnemyData* row : EnemyData::GetAllData()) {
        // Such a row gets no pool, so `Get` returns null for its key.
        if (row->PoolCapacity <= 0) {
            continue;
        }
        const TemplatePtr origin = Template::Load(fmt::format("{}{}", TemplateFolder, row->key));
        if (!origin) {
            Log::Error("Enemy.InitObjectPool() : Pooling 할 대상에 Unit 컴포넌트가 없습니다!! : {}", row->key);
            continue;
        }
        Pools().CreatePool(row->key, origin, row->PoolCapacity, [row](Enemy& enemy) {
            enemy.SetData(*row);
            enemy.Init(E_Camp::Enemy, PlaceholderStat());
            // These belong in the initializer because it runs once for each object: subscribing at
            // every `Get` would add the handlers again each time an enemy is reused.
            enemy.OnAliveCharacter += &BattleManager::RegistEnemy;
            enemy.OnDisappearCharacter += &BattleManager::UnRegistEnemy;
        });
    }
    _isInitialized = true;
}

bool EnemyPoolManager::CheckPoolExists(std::string_view nameKey) {
    return Pools().CheckPoolExists(nameKey);
}

Enemy* EnemyPoolManager::Get(std::string_view objName) {
    return Pools().Get(objName, 1);
}

void EnemyPoolManager::Return(Enemy& obj) {
    // The key comes from the row given to `SetData`, the same one that named the pool.
    Pools().Return(obj, obj.Data().key);
}

void EnemyPoolManager::ReturnAll() {
    Pools().ReturnAll();
}

void EnemyPoolManager::ReleasePool() {
    Pools().Release();
    _isInitialized = false;
}

}  // namespace Zentoria::Common
