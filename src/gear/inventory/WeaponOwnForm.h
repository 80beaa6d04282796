#pragma once

#include "gear/forms/WeaponForm.h"

namespace Zentoria::ForWeapon {

/// A weapon in the inventory, with its marks. A tap opens its details.
class WeaponOwnForm : public UIFragment {
public:
    static constexpr std::string_view PATH = "Weapon/Views/WeaponOwnForm";

    void SetForm(const WeaponStatus& status, bool isEquipped);
    /// Only for show: a tap still opens the weapon that it had before.
    void SetForm(const ItemFormFillInfo& fillInfo, bool isEquipped);
    void RefreshUI();
    void ClearForm() { _weaponForm->ClearForm(); }
    void ChangeEquip(bool isEquip);

    const WeaponData* Def() const { return _weaponForm->Data(); }
    bool IsEquipped() const { return _isEquipped; }

    void OnTouch();
    void ShowDetailView();
    void OnButtonEvent(Button& /*button*/) override { OnTouch(); }

    // Set by the template.
    Ref<WeaponForm> _weaponForm;
    Ref<UIFrag_EquipIcon> _equipIcon;
    Ref<Node> GO_Lock;
    Ref<Node> GO_New;

private:
    WeaponFormInfo _formInfo;
    bool _isEquipped = false;
};

}  // namespace Zentoria::ForWeapon
