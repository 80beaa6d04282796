/*
 * Fills in the draw count, price and currency icon, and swaps the lit and unlit frames.
 */
#include "gear/gacha/BTN_Gacha_Get.h"

#include "economy/stackables/StackableItemHelper.h"

namespace Zentoria::ForWeapon {

void BTN_Gacha_Get::SetData(int gachaCount, int itemType, int costAmount) {
    TMP_Random->SetText(fmt::format("Random X{}", gachaCount));
    TMP_Price->SetText(std::to_string(costAmount));
    IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(static_cast<E_StackableItemType>(itemType)));
}

// Only records and shows the state. A press is not refused here, so the owner has to ask
// Purchasable.
void BTN_Gacha_Get::SetPurchasable(bool purchasable) {
    _purchasable = purchasable;
    IMG_Frame_On->GetNode().SetActive(purchasable);
    IMG_Frame_Off->GetNode().SetActive(!purchasable);
}

}  // namespace Zentoria::ForWeapon
