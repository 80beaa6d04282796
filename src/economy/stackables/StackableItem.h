#pragma once

#include "economy/stackables/StackableItemBase.h"

namespace Zentoria::Common {
class OutlinableObject;
}

namespace Zentoria::ArcadeWorld::Stackable {

/// The class of every pickup. It may stand out while the hunter is near.
class StackableItem final : public StackableItemBase {
public:
    void SetUseOutlinable(bool enabled);

    // Set by the template.
    Ref<OutlinableObject> _outlinbsleObject;  ///< Optional.

private:
    void OnInit() override;

    bool _isUseOutline = false;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
