#pragma once

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentoria::ForWeapon {

/// The price of one sub-weapon slot and the button that buys it, shown while it is the next slot to buy; a lock while
/// it lies beyond. It asks for no level. Give it `_slotIndex` before `Init`; whoever wants it makes it from `PATH`.
class WeaponPurchaseEquipSlotButton : public Component {
public:
    static constexpr std::string_view PATH = "Weapon/Views/WeaponPurchaseEquipSlotButton";
    static constexpr std::int64_t NoCost = 999999;

    void Init();
    void Release();
    /// White when the wallet holds the price, red otherwise.
    void UpdateCostText();
    void OnTouch();

    E_StackableItemType CostType = E_StackableItemType::Unknown;
    std::int64_t CostAmount = NoCost;

    // Set by the template, or by its owner before `Init`.
    int _slotIndex = -1;
    Ref<Button> _purchaseBtn;
    Ref<Node> _GO_LockFrame;
    Ref<Image> _IMG_ItemType;
    Ref<Text> _TMP_Cost;

private:
    bool CheckSlotIndex() const;
    void UpdateVisible(int unlockedSlotCount);
};

}  // namespace Zentoria::ForWeapon
