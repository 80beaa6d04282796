#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Engine {
class Sprite;
}

namespace Zentoria::UserCurrency {

enum class CurrencyType { None = -1, Gold = 0, Gem = 1 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Gold, Gem)

/// How amounts and currencies are shown.
class CurrencyHelper {
public:
    static constexpr std::string_view CURRENCY_ICON_PRE_PATH = "UserCurrency/Icons/icon_";

    /// The short text of every counter: "999", "1.23K", "12.3K", "123K", "1.50M". There is no unit above M.
    static std::string ToCurrencyStr(std::int64_t currencyCount);

    /// Every tier of gold is `Gold`; what is neither gold nor a gem is `None`.
    static CurrencyType ConvertToCurrencyType(E_StackableItemType type);
    static E_StackableItemType ConvertToStackableItemType(CurrencyType type);

    /// Null for `None`, and with an error for an icon that is missing.
    static std::shared_ptr<Sprite> LoadSprite(CurrencyType currencyType);
};

}  // namespace Zentoria::UserCurrency
