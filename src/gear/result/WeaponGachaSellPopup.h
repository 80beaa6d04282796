#pragma once

#include "engine/ui/Button.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// Asks before an exchange of weapons that loses levels. Set the two callbacks before `Show`, which takes nothing.
class WeaponGachaSellPopup : public UIBase, public IViewBase {
public:
    Callback<> OnConfirm;
    Callback<> OnCancel;

    void Init() override { Hide(); }
    void Release() override {}
    void Show(Callback<> /*onClose*/, ViewArgs /*datas*/) override { GetNode().SetActive(true); }
    void Hide() override { GetNode().SetActive(false); }

    void OnButtonEvent(Button& button) override {
        (&button == BTN_Confirm ? OnConfirm : OnCancel)();
        Hide();
    }

    // Set by the template. Every other button cancels.
    Ref<Button> BTN_Confirm;
};

}  // namespace Zentoria::ForWeapon
