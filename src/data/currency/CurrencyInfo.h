#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Zentoria::UserCurrency {

/// One cost: what is paid, and how much.
struct CurrencyInfo {
    E_StackableItemType CostType = E_StackableItemType::Stackable_Gold;
    std::int64_t Amount = 0;

    bool operator==(const CurrencyInfo&) const = default;
};

}  // namespace Zentoria::UserCurrency
