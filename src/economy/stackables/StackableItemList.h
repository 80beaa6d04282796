#pragma once

#include <memory>

#include "Zentoria.h"

namespace Quillfen::Util {
template <class T>
class ObjectPool;
}

namespace Zentoria::ArcadeWorld::Stackable {

class StackableItemBase;

/// The pickups of one kind. It grows when it runs dry and never shrinks.
class StackableItemList final : public BehaviourBase {
public:
    StackableItemList();
    ~StackableItemList() override;

    void Init();
    void Release() {}

    /// Active, but not yet interactable. Null, with an error line, when the list has no template.
    StackableItemBase* GetItem();
    void ReturnItem(StackableItemBase* item);

    // Set by the template.
    TemplatePtr _origin;
    int _firstAddCount = 100;
    int _addCount = 50;

private:
    std::unique_ptr<ObjectPool<StackableItemBase>> _pool;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
