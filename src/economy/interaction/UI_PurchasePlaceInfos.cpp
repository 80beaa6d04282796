/*
 * Shows a price as either the remaining amount or a tick: just one of the two is active, chosen by
 * whether the remainder is 0.
 */
#include "economy/interaction/UI_PurchasePlaceInfos.h"

#include "economy/stackables/StackableItemHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ArcadeWorld::Interaction {

void UI_PurchasePlaceInfos::Init(std::int64_t paidAmount, std::int64_t totalAmount, E_StackableItemType type) {
    _costIcon->SetSprite(StackableItemHelper::GetItemIcon(type));
    // UpdatePaidUI ignores the fill rate, so only the remainder matters: 40 paid of 100 passes on
    // 60.
    UpdatePaidUI(0.0f, totalAmount - paidAmount);
}

void UI_PurchasePlaceInfos::UpdatePaidUI(float /*fillRate*/, std::int64_t remainCost) {
    _remainingCost->GetNode().SetActive(remainCost != 0);
    _completeCheckIcon->GetNode().SetActive(remainCost == 0);
    if (remainCost != 0) {
        _remainingCost->SetText(Exrensions::To1000KFormat(std::max<std::int64_t>(remainCost, 0)));
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
