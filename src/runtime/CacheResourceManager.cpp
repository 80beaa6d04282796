/*
 * Finds a currency's package icon through its data row, and empties caches when the manager is
 * released.
 */
#include "runtime/CacheResourceManager.h"

#include "data/statics/StackableItemData.h"

namespace Zentoria::Common {

// A type without a row gives null, and no icon is looked up.
SpritePtr CacheResourceManager::GetCurrencyPackageIcon(E_StackableItemType type) {
    const StackableItemData* row = StackableItemData::Get(type);
    return row != nullptr ? _currencyPackageIcons.Get(row->PackageIcon) : nullptr;
}

void CacheResourceManager::OnRelease() {
    for (CachedAsset<Sprite>* icons : {&_abilityIcons, &_weaponIcons, &_skillIcons, &_enemyIcons}) {
        icons->Clear();
    }
    _effects.Clear();
}

}  // namespace Zentoria::Common
