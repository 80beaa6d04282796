/*
 * Builds the bullet pools from the data table and hands later calls to one shared
 * `ObjectPoolManager`. `Init` has to run first, since `Get` finds a pool only for a row whose
 * template passed the check there. A bullet goes back by the key of the row it was initialised
 * with.
 */
#include "runtime/pools/BulletPoolManager.h"

#include "battle/Bullet.h"
#include "data/statics/BulletData.h"

namespace Zentoria::Common {

ObjectPoolManager<Bullet>& BulletPoolManager::Pools() {
    static ObjectPoolManager<Bullet> pools;
    return pools;
}

void BulletPoolManager::Init() {
    if (_isInitialized) {
        return;
    }
    Pools().Init("BulletObjectPool");

    // A template is a recipe, so only a sample tells what is on it.
    Node& samples = Node::Create("BulletSamples");
    samples.SetActive(false);
    for (const BulletData* row : BulletData::GetAllData()) {
        const std::string path = std::string(TemplateFolder) + row->Prefab;
        const TemplatePtr origin = Template::Load(path);
        // `CreatePool` throws when the template has no `Bullet`, so trying a sample first keeps
        // one bad row from ending the loop.
        if (!origin) {
            Log::Error("CreateBullet: 경로에 Bullet이 없습니다! {}", path);
        } else if (origin->Instantiate<Bullet>(&samples) == nullptr) {
            Log::Error("CreateBullet: 오브젝트에 Bullet 컴포넌트가 없습니다! {}", path);
        } else {
            Pools().CreatePool(row->key, origin, row->PoolCapacity, [row](Bullet& bullet) { bullet.Init(*row); });
        }
    }
    samples.Destroy();
    _isInitialized = true;
}

bool BulletPoolManager::CheckPoolExists(std::string_view nameKey) {
    return Pools().CheckPoolExists(nameKey);
}

Bullet* BulletPoolManager::Get(std::string_view objName) {
    // With a `PoolCapacity` of 3, the third bullet taken without a return leaves none waiting, and
    // one more is made at once.
    return Pools().Get(objName, 1);
}

void BulletPoolManager::Return(Bullet& obj) {
    Pools().Return(obj, obj.Data().key);
}

void BulletPoolManager::ReturnAll() {
    Pools().ReturnAll();
}

void BulletPoolManager::ReleasePool() {
    Pools().Release();
}

}  // namespace Zentoria::Common
