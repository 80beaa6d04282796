/*
 * Keeps one card for each kind of item. `Init` makes them once, and each `Show` then fills or
 * hides them.
 */
#include "gear/inventory/CostFormList.h"

#include "foundation/objects/ObjectUtil.h"

namespace Zentoria::ForWeapon {

std::vector<E_StackableItemType> CostFormList::Materials() {
    using enum E_StackableItemType;
    return {Stackable_WeaponScroll_Common,  Stackable_WeaponScroll_Superior, Stackable_WeaponScroll_Magic,
            Stackable_WeaponScroll_Rare,    Stackable_WeaponScroll_Unique,   Stackable_WeaponScroll_Legendary,
            Stackable_WeaponScroll_Ancient, Stackable_WeaponScroll_Epic,     Stackable_Gold};
}

void CostFormList::Init(Node& parent, const std::vector<E_StackableItemType>& stackableTypes) {
    for (const E_StackableItemType type : stackableTypes) {
        // A kind whose card cannot be loaded is skipped, and so does not count in the result of
        // `Show` either.
        if (auto* form = ObjectUtil::LoadAndInstantiate<CostForm>("UserCurrency/Views/CostForm", &parent)) {
            form->Hide();
            _costForms.emplace_back(type, form);
        }
    }
}

bool CostFormList::Show(const ItemAmounts& amounts, bool useOutline) {
    bool showsAny = false;
    // Goes through all cards, so one left from the last call disappears. With only 50 gold, the
    // gold card shows, the scrolls hide and the result is true.
    for (const auto& [type, form] : _costForms) {
        const std::int64_t amount = amounts.ValueOr(type);
        amount != 0 ? form->SetForm(type, amount, useOutline) : form->Hide();
        showsAny |= amount != 0;
    }
    return showsAny;
}

}  // namespace Zentoria::ForWeapon
