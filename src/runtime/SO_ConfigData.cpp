/*
 * Loads the shared configuration on first access and looks up colours and icons by enum value,
 * with a logged fallback for values outside the lists.
 */
#include "runtime/SO_ConfigData.h"

#include "engine/core/Resources.h"

namespace Zentoria::Common {

const SO_ConfigData& SO_ConfigData::Instance() {
    LoadData();
    return *_instance;
}

void SO_ConfigData::LoadData() {
    if (_instance) {
        return;
    }
    _instance = Resources::Load<SO_ConfigData>(ORIGIN_PATH);
    if (!_instance) {
        Log::Error("[Config.LoadData] There is no configuration at {}", ORIGIN_PATH);
        // Storing a default object keeps the dereference in `Instance` valid and stops later calls
        // from loading and logging again.
        _instance = std::make_shared<SO_ConfigData>();
    }
}

Color SO_ConfigData::GetColorByRarity(E_Rarity rarity, bool isDark) const {
    const std::vector<Color>& colors = isDark ? Color_Rarity_Dark : Color_Rarity;
    // As an unsigned index a negative value becomes huge, so one comparison covers both ends and
    // an empty list.
    if (const auto index = static_cast<std::size_t>(rarity); index < colors.size()) {
        return colors[index];
    }
    Log::Error("[Config.GetColorByRarity] 정의되지 않은 레어도입니다. ={0}", rarity);
    return Color_RedError;
}

SpritePtr SO_ConfigData::GetWeaponCategoryIcon(E_WeaponCategory category) const {
    if (const auto index = static_cast<std::size_t>(category); index < WeaponCategoryIcon.size()) {
        return WeaponCategoryIcon[index];
    }
    Log::Error("[Config.GetWeaponCategoryIcon] 정의되지 않은 무기카테고리입니다. ={0}", category);
    return nullptr;
}

}  // namespace Zentoria::Common
