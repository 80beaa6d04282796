#pragma once

#include "gear/inventory/EquipInfo.h"
#include "gear/inventory/WeaponInventoryView.h"
#include "meta/tutorial/E_TutoProgress.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// The weapon screen: the hunter among his slots, over the inventory. In equip mode one weapon takes the inventory's
/// place and waits for a tap on a slot. `Show` takes nothing.
class WeaponManagementView : public UIBase, public IViewBase {
public:
    static constexpr int MainSlot = 0;
    static constexpr int FirstSubSlot = 1;

    /// Opens the weapon's details, from which the player comes back to this screen.
    static void ShowDetailOf(const WeaponFormInfo& weapon);

    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;
    bool IsVisible() const { return GetNode().IsActiveSelf(); }

    void RefreshInventory();
    void UpdateTotalPower(std::int64_t totalPower);
    static void ShowInfoPopup();

    bool IsEquipMode() const { return GO_EquipMode->IsActiveSelf(); }
    void ShowWeaponEquipMode(const std::shared_ptr<WeaponStatus>& selectWeapon);
    void HideWeaponEquipMode();
    /// Flies the chosen weapon into the slot, and then leaves equip mode.
    void PlayEquipWeaponFx(int slotIndex);
    bool IsPlayingEquipFx() const { return _flight.IsValid(); }
    void StartShake(Vec3 shakeAngle) { _shake.Start(_selectedWeaponForm->GetNode(), shakeAngle); }
    void EndShake() { _shake.Stop(); }

    /// In the next frame, puts the guide arrow on what the current step wants tapped here.
    void ShowOnboarding();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<EquipInfo> _equipInfo;
    Ref<WeaponInventoryView> _inventoryView;
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;
    Ref<Button> BTN_Info;
    Ref<Button> BTN_Costume;
    Ref<Text> TMP_TotalPower;

    Ref<Node> GO_EquipMode;
    Ref<Button> BTN_EquipModeCancel;
    Ref<WeaponForm> _selectedWeaponForm;
    Curve _equipCurve;
    double _equipTime = 0.3;  ///< Seconds.

private:
    void CheckTutoProgressChanged(E_TutoProgress /*progress*/) { ShowOnboarding(); }
    void OnDetailClosed();
    void ShowPreview();
    Routine Co_ShowOnboarding();

    Shake _shake;
    TweenUtil::Token _flight;
    Vec3 _selectFormStartPos;  ///< Local, so that it holds on a screen of any size.
    Event<> OnClose;
};

}  // namespace Zentoria::ForWeapon
