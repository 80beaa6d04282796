/*
 * Hands out the pickups of one kind from an object pool and takes them back. `Init` has to run
 * first and needs `_origin`; without the pool it makes, both getting and returning just log an
 * error.
 */
#include "economy/stackables/StackableItemList.h"

#include "economy/stackables/StackableItemBase.h"
#include "foundation/objects/ObjectPool.h"

namespace Zentoria::ArcadeWorld::Stackable {

// Defined here because the header only declares `ObjectPool`, and destroying the `unique_ptr`
// needs the full type.
StackableItemList::StackableItemList() = default;
StackableItemList::~StackableItemList() = default;

void StackableItemList::Init() {
    if (!_origin) {
        Log::Error("[StackableItemList - Init] Origin is null !");
        return;
    }
    _pool = std::make_unique<ObjectPool<StackableItemBase>>(_origin, &GetNode(), _firstAddCount);
}

StackableItemBase* StackableItemList::GetItem() {
    StackableItemBase* item = _pool ? _pool->Get(true) : nullptr;
    if (item == nullptr) {
        Log::Error("[StackableItemList - GetItem] {} is not in pool!", GetNode().Name());
    } else if (_pool->InactiveCount() == 0) {
        // Refills as soon as the last idle item is taken, not when a request fails. With 100 idle
        // items, the 100th call empties the pool and adds 50 for the next one.
        _pool->Prepare(_addCount, true);
    }
    return item;
}

void StackableItemList::ReturnItem(StackableItemBase* item) {
    if (item == nullptr || !_pool) {
        Log::Error("[StackableItemList - ReturnItem] {} is not in pool!", GetNode().Name());
        return;
    }
    _pool->Return(item);
}

}  // namespace Zentoria::ArcadeWorld::Stackable
