#pragma once

#include "engine/ui/ScrollView.h"
#include "gear/forms/WeaponForm.h"
#include "gear/inventory/CostFormList.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// Sets a weapon back to level 1 and refunds all that its levels cost. `Show` takes a `WeaponStatusPtr`.
class WeaponDowngradeView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& button) override;

    // Set by the template. Every other button only closes it.
    Ref<Button> BTN_Downgrade;
    Ref<WeaponForm> _curWeaponform;
    Ref<WeaponForm> _downgradeWeaponForm;
    Ref<ScrollView> _costScrollView;

private:
    WeaponFormInfo _formInfo;
    CostFormList _costForms;
    ItemAmounts _downgradeTotalScrolls;  ///< The refund, gold included.
    Callback<> _onClose;
};

}  // namespace Zentoria::ForWeapon
