#pragma once

#include "data/currency/CurrencyInfo.h"
#include "gear/forms/SlotFormBase.h"
#include "gear/inventory/Shake.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForWeapon {

/// One slot of the weapon screen: its weapon, or the button that buys it, or a lock. In equip mode it takes the
/// candidate at a tap; otherwise a tap opens its weapon's details.
class WeaponEquipSlotForm : public SlotFormBase {
public:
    void Init();
    void Release();

    /// Reads the slot's weapon again.
    void Refresh();
    void RefreshUI();
    /// Only looks empty, until the next refresh.
    void RefreshEmpty();

    void ShowEquipMode(std::shared_ptr<WeaponStatus> weaponStatus);
    void HideEquipMode();
    void ShakeStart() { _shake.Start(*GO_IconFrame); }
    void ShakeStop() { _shake.Stop(); }

    bool Visible_PurchaseButton() const;
    void SetVisible_PurchaseButton(bool visible);
    bool Visible_LockFrame() const { return GO_LockFrame->IsActiveSelf(); }
    bool IsLock() const { return Visible_LockFrame() || Visible_PurchaseButton(); }

    void BuySlot();
    void ClickEquip();
    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Node> GO_Lock;  ///< The weapon's, against recycling.
    Ref<Node> GO_Upgradable;
    Ref<Animator> _upgradeAnim;
    Ref<Button> BTN_Purchase;
    Ref<Image> IMG_PurchaseIcon;
    Ref<Text> TMP_PurchasePrice;
    Ref<Text> TMP_PurchaseLevel;
    Ref<Image> IMG_PurchaseLockIcon;
    SpritePtr _lockIcon;
    SpritePtr _unlockIcon;

private:
    void InitLock();
    void SetListening(bool listening);
    void RefreshEquip();
    void UpdateVisibleLock(int unlockedSlotCount);
    void RefreshPurchaseInfo(int level);
    void UpdateCostText();

    std::optional<CurrencyInfo> _cost;
    std::shared_ptr<WeaponStatus> _compareWeaponStatus;  ///< The candidate; set only in equip mode.
    Shake _shake;
};

}  // namespace Zentoria::ForWeapon
