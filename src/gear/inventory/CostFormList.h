#pragma once

#include <vector>

#include "data/currency/ItemAmounts.h"
#include "runtime/widgets/CostForm.h"

namespace Zentoria::ForWeapon {

/// A card for each of some kinds of item, shown only while there is any of its kind.
class CostFormList {
public:
    /// What weapons turn back into: the scrolls from the lowest, then gold.
    static std::vector<E_StackableItemType> Materials();

    /// Makes the cards, hidden.
    void Init(Node& parent, const std::vector<E_StackableItemType>& stackableTypes);
    /// False when no card shows. Other kinds are left out.
    bool Show(const ItemAmounts& amounts, bool useOutline);

private:
    std::vector<std::pair<E_StackableItemType, Ref<CostForm>>> _costForms;
};

}  // namespace Zentoria::ForWeapon
