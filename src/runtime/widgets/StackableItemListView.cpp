/*
 * Fills a fixed row of template-made elements from a list of item kinds and amounts, each element
 * drawing its cached icon and a shortened amount.
 */
#include "runtime/widgets/StackableItemListView.h"

#include "runtime/CacheResourceManager.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::UI {

void StackableItemListElement::SetStackableItem(E_StackableItemType type, std::int64_t amount) {
    IMG_Icon->SetSprite(CacheResourceManager::Instance().GetCurrencyIcon(type));
    TMP_Amount->SetText(Exrensions::To1000KFormat(amount));
}

void StackableItemListView::Show(std::span<const Entry> items) {
    SetVisible(true);
    for (std::size_t i = 0; i < _elementList.size(); ++i) {
        // The bounds test must come first, since items may be shorter than the row; entries beyond
        // the last element are not drawn.
        const bool shown = i < items.size() && items[i].first != E_StackableItemType::Unknown && items[i].second != 0;
        _elementList[i]->GetNode().SetActive(shown);
        if (shown) {
            _elementList[i]->SetStackableItem(items[i].first, items[i].second);
        }
    }
}

}  // namespace Zentoria::UI
