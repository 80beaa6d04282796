/*
 * Notes at each exit from the pool whether the pickup has an outline object, so that switching the
 * outline does nothing for those without one.
 */
#include "economy/stackables/StackableItem.h"

#include "runtime/scenery/OutlinableObject.h"

namespace Zentoria::ArcadeWorld::Stackable {

void StackableItem::OnInit() {
    _isUseOutline = _outlinbsleObject != nullptr;
    if (_isUseOutline) {
        _outlinbsleObject->SetEnabled(true);
    }
}

void StackableItem::SetUseOutlinable(bool enabled) {
    if (_isUseOutline) {
        _outlinbsleObject->SetEnabled(enabled);
        _outlinbsleObject->SetUseOutlinable(enabled);
    }
}

}  // namespace Zentoria::ArcadeWorld::Stackable
