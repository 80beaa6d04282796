/*
 * Turns amounts into short counter texts, maps item types to currencies and back, and loads a
 * currency's icon by its name.
 */
#include "data/currency/CurrencyHelper.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace Zentoria::UserCurrency {

namespace {

/// Three digits and the unit's letter. From 100 units on it is truncated, not rounded.
std::string InUnits(std::int64_t count, std::int64_t unit, char letter) {
    // Whole-number division keeps 999,999 at "999K"; rounding would make it "1000K".
    if (count >= 100 * unit) {
        return std::to_string(count / unit) + letter;
    }
    // 1,234 shows as "1.23K" and 12,345 as "12.3K", so the width stays at three digits.
    const int decimals = count < 10 * unit ? 2 : 1;
    return Strings::Fixed(static_cast<float>(count) / static_cast<float>(unit), decimals) + letter;
}

}  // namespace

std::string CurrencyHelper::ToCurrencyStr(std::int64_t currencyCount) {
    constexpr std::int64_t thousand = 1'000;
    constexpr std::int64_t million = 1'000'000;

    // Negative amounts end here too and are written out in full.
    if (currencyCount < thousand) {
        return std::to_string(currencyCount);
    }
    return currencyCount < million ? InUnits(currencyCount, thousand, 'K') : InUnits(currencyCount, million, 'M');
}

CurrencyType CurrencyHelper::ConvertToCurrencyType(E_StackableItemType type) {
    switch (type) {
        case E_StackableItemType::Stackable_Gold:
        case E_StackableItemType::Stackable_Gold_T2:
        case E_StackableItemType::Stackable_Gold_T3: return CurrencyType::Gold;
        case E_StackableItemType::Stackable_Gem: return CurrencyType::Gem;
        default: return CurrencyType::None;
    }
}

// No exact inverse: `Stackable_Gold_T2` becomes `Gold`, which comes back as `Stackable_Gold`.
E_StackableItemType CurrencyHelper::ConvertToStackableItemType(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gold: return E_StackableItemType::Stackable_Gold;
        case CurrencyType::Gem: return E_StackableItemType::Stackable_Gem;
        default: return E_StackableItemType::Unknown;
    }
}

std::shared_ptr<Sprite> CurrencyHelper::LoadSprite(CurrencyType currencyType) {
    if (currencyType == CurrencyType::None) {
        return nullptr;
    }

    // The file name comes from the enumerator, so `Gold` loads "UserCurrency/Icons/icon_gold";
    // renaming one means renaming its icon.
    const std::string path = std::string(CURRENCY_ICON_PRE_PATH) + Strings::ToLower(Enum::ToString(currencyType));
    std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
    if (!sprite) {
        Log::Error("[CurrencyHelper.LoadSprite] Currency Sprite 가 없습니다. (Path = {})", path);
    }
    return sprite;
}

}  // namespace Zentoria::UserCurrency
