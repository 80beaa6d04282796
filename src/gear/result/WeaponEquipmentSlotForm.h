#pragma once

#include "gear/forms/SlotFormBase.h"

namespace Zentoria::UI {

/// One slot of the draw result, with an arrow that says whether the drawn weapon would be better there.
class WeaponEquipmentSlotForm : public SlotFormBase {
public:
    void Init(Callback<> onClickEquip);
    void Release();

    /// Null for an empty slot.
    void SetForm(const WeaponStatus* status, bool isSelect, std::int64_t compareDps);
    bool IsLock() const { return !IsUnLock(); }
    bool IsSelect() const { return GO_Selected->IsActiveSelf(); }
    void BuySlot() { TryBuySlot(); }

    void OnButtonEvent(Button& /*button*/) override { _onClickEquip(); }

private:
    void UpdateVisibleLock(int count);

    Callback<> _onClickEquip;
};

}  // namespace Zentoria::UI
