#pragma once

#include "Zentoria.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::ForWeapon {

/// A button that picks a slot to equip into; it shows only over an open slot. Give it `_slotIndex` (or `_isMain`)
/// before `Init`. Whoever wants it makes it from `PATH`.
class WeaponChooseEquipSlotButton : public UIBase {
public:
    static constexpr std::string_view PATH = "Weapon/Views/WeaponChooseEquipSlotButton";

    /// `onTouched` takes whether it is the main slot, and the slot's number.
    void Init(Callback<bool, int> onTouched);
    void Release();
    void OnButtonEvent(Button& button) override;

    // Set by the template, or by its owner before `Init`.
    Ref<Button> BTN_Select;
    bool _isMain = false;
    int _slotIndex = -1;

private:
    void UpdateVisible(int unlockedSlotCount);

    Event<bool, int> OnTouched;
};

}  // namespace Zentoria::ForWeapon
