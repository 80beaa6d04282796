#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Zentoria::UserCurrency {

/// How much there is of each kind of item: an inventory, a cargo, a price.
using ItemAmounts = OrderedMap<E_StackableItemType, std::int64_t>;

}  // namespace Zentoria::UserCurrency
