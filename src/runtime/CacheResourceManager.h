/*
 * Gives icons and effect templates by short name through one cache per kind, each with its own
 * path prefix. Callers pass only the part after the prefix, or an item type for currencies.
 */
#pragma once

#include "economy/stackables/E_StackableItemType.h"
#include "engine/render/Sprite.h"
#include "foundation/objects/CachedAsset.h"
#include "runtime/ManagerBase.h"

namespace Zentoria::Common {

/// Icons and effect templates by name, each kind from its own folder. A missing one is an error line and null.
class CacheResourceManager final : public ManagerBase<CacheResourceManager> {
public:
    SpritePtr GetAbilityIcon(std::string_view path) { return _abilityIcons.Get(path); }
    SpritePtr GetWeaponIcon(std::string_view path) { return _weaponIcons.Get(path); }
    SpritePtr GetSkillIcon(std::string_view path) { return _skillIcons.Get(path); }
    SpritePtr GetEnemyIcon(std::string_view path) { return _enemyIcons.Get(path); }
    // The enumerator's name is the asset's name, so renaming an enumerator also changes which icon
    // is looked up.
    SpritePtr GetCurrencyIcon(E_StackableItemType type) { return _currencyIcons.Get(Enum::Name(type)); }
    /// A heap of them.
    SpritePtr GetCurrencyPackageIcon(E_StackableItemType type);

    TemplatePtr GetEffect(std::string_view path) { return _effects.Get(path); }
    // Only builds the full path, the cache's prefix followed by the name, and loads nothing.
    std::string GetEffectPath(std::string_view path) const { return _effects.PathBase() + std::string(path); }

private:
    bool OnInit() override { return true; }
    void OnRelease() override;

    CachedAsset<Sprite> _abilityIcons{"Ability/Icons_Category/"};
    CachedAsset<Sprite> _weaponIcons{"Weapon/Icons_Face/"};
    CachedAsset<Sprite> _skillIcons{"Skill/Textures/"};
    CachedAsset<Sprite> _enemyIcons{"ArcadeWorld/EnemyFace/"};
    CachedAsset<Sprite> _currencyIcons{"UserCurrency/Icons/"};
    // Shares its folder with the currency icons. The names differ: these come from the item's data
    // row, not from the enumerator.
    CachedAsset<Sprite> _currencyPackageIcons{"UserCurrency/Icons/"};
    CachedAsset<Template> _effects{"ArcadeWorld/Effect/"};
};

}  // namespace Zentoria::Common
