/*
 * Fills a cost display with an item's icon, amount and optional outline.
 */
#include "runtime/widgets/CostForm.h"

#include "runtime/CacheResourceManager.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::UI {

void CostForm::SetForm(E_StackableItemType type, std::int64_t value, bool useOutline) {
    using enum E_StackableItemType;
    // Each call shows the form itself, so callers need no separate step after hiding it.
    SetVisible(true);
    IMG_Icon->SetSprite(CacheResourceManager::Instance().GetCurrencyIcon(type));
    GO_Outline->SetActive(useOutline);
    // All three gold types share the one frame colour.
    if (type == Stackable_Gold || type == Stackable_Gold_T2 || type == Stackable_Gold_T3) {
        IMG_Frame->SetColor(SO_ConfigData::Instance().Color_Gold);
    }
    TMP_ScrollCount->SetText("x" + Exrensions::To1000KFormat(value));
}

}  // namespace Zentoria::UI
