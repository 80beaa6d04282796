#pragma once

#include "engine/ui/ScrollView.h"
#include "gear/inventory/CostFormList.h"
#include "gear/inventory/WeaponRaritySelectForm.h"
#include "gear/inventory/WeaponRecycleForm.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// Turns a selection of weapons into gold and scrolls, but never all that the player owns. `Show` takes nothing, or
/// the unique id of a weapon to select.
class WeaponRecycleView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnClickForm(WeaponRecycleForm& form);
    void OnClickRaritySelectForm(WeaponRaritySelectForm& groupForm);
    int SelectFormCount() const;
    void SellWeapons();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;
    Ref<Button> BTN_Recycle_Off;
    Ref<Button> BTN_Recycle_On;
    Ref<Node> GO_RecycleToastPos;
    std::vector<Ref<WeaponRaritySelectForm>> _raritySelectForms;
    Ref<ScrollView> _weaponSrollView;
    Ref<Node> GO_CostGroup;
    Ref<ScrollView> _costScrollView;
    Ref<Text> TMP_Empty;

private:
    enum class OnBoardingType { NONE, SELECT, RECYCLE };

    void GenerateWeaponForms();
    void SortWeaponForms();
    void RefreshWeaponForms();
    void CalculateSelectForms();
    void RefreshCost();

    /// The lesson keeps the player here until he has recycled something, unless there is nothing he could recycle.
    bool IsHeldByLesson() const;
    Routine ShowOnboarding();
    void ShowOnboardingArrow(OnBoardingType type);

    std::vector<Ref<WeaponRecycleForm>> _weaponForms;  ///< Never shrinks.
    std::vector<std::shared_ptr<WeaponStatus>> _sortWeaponStatuses;
    CostFormList _costForms;
    ItemAmounts _sellTotalCosts;
    OnBoardingType _onboardingType = OnBoardingType::NONE;
    Callback<> _onClose;
};

}  // namespace Zentoria::ForWeapon
