#pragma once

#include "economy/chests/ChestManager.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/views/IViewBase.h"
#include "runtime/widgets/ItemForm.h"

namespace Zentoria::Chest {

/// All that a chest held. A tap closes it and, if there was a weapon, leads on to comparing that with what is
/// equipped. `Show` takes a `RewardList`.
class ChestRewardListView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_BgBlack;
    std::vector<Ref<ItemForm>> _rewardItemForms;
    Ref<RectTransform> RTF_Bonus;
    Ref<ItemForm> _bonusItemForm;
    Ref<Text> TMP_TapToContinue;

private:
    void HideCards();
    void SetTappable(bool tappable);
    Routine Co_Show(RewardList rewards);

    std::vector<WeaponStatusPtr> _receivedWeaponStatusList;
    Event<> OnClose;
};

}  // namespace Zentoria::Chest
