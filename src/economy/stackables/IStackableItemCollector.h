#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Stackable {

class StackableItemBase;

/// Whoever picks pickups up.
class IStackableItemCollector {
public:
    virtual ~IStackableItemCollector() = default;

    /// The body that pickups react to.
    virtual Engine::Collider* Collider() const = 0;
    /// Where they fly to.
    virtual Node& Transform() const = 0;
    /// Decides whether the item is taken, and credits it.
    virtual bool TryAbsorbingStackableItem(StackableItemBase& item) = 0;
    /// Its flight is over and it is back in the pool.
    virtual void FinishAbsorbingStackableItem(StackableItemBase& item) = 0;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
