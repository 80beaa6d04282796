#pragma once

#include "gear/forms/WeaponForm.h"

namespace Zentoria::ForWeapon {

/// A weapon in the recycle view. Only one that is unequipped, unlocked and of level 1 can be selected.
class WeaponRecycleForm : public UIFragment {
public:
    static constexpr std::string_view PATH = "Weapon/Views/WeaponRecycleForm";

    /// Unselected.
    void SetForm(std::shared_ptr<WeaponStatus> status, bool isEquiped);
    void RefreshUI();
    void ClearForm();

    const std::shared_ptr<WeaponStatus>& Status() const { return _status; }
    bool IsSelect() const { return GO_Select->IsActiveSelf() && Visible(); }
    /// Whether a tap would be taken while so many weapons are selected.
    bool AcceptsClick(int totalSelectCount) const { return Visible() && Refusal(totalSelectCount).empty(); }
    /// Flips the selection, or says in a toast why not.
    bool TryClickButton(int totalSelectCount);
    /// Does nothing for a weapon that cannot be recycled.
    void ChangeSelect(bool isSelect);

    void AddClickEvent(Callback<WeaponRecycleForm&> action) { _onClick += std::move(action); }
    void RemoveClickEvents() { _onClick.Clear(); }
    void OnButtonEvent(Button& /*button*/) override { _onClick(*this); }

    // Set by the template.
    Ref<WeaponForm> _weaponForm;
    Ref<Node> GO_Select;
    Ref<Node> GO_Lock;
    Ref<Node> GO_Equipped;
    Ref<Node> GO_ToastFail;

private:
    // Both are empty when nothing stands in the way.
    std::string_view Refusal(int totalSelectCount) const;
    std::string_view WeaponRefusal() const;

    std::shared_ptr<WeaponStatus> _status;
    bool _isEquipped = false;
    Event<WeaponRecycleForm&> _onClick;
};

}  // namespace Zentoria::ForWeapon
