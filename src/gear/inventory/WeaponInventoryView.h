#pragma once

#include "engine/ui/ScrollView.h"
#include "gear/inventory/CostFormList.h"
#include "gear/inventory/WeaponOwnForm.h"

namespace Zentoria::ForWeapon {

/// The lower half of the weapon screen: the weapons that are not equipped, strongest first, and the scrolls.
class WeaponInventoryView : public UIBase {
public:
    void Init();
    void Show();
    void Hide();
    void RefreshUI();

    void ShowEquipMode() { _scrollView->GetNode().SetActive(false); }
    void HideEquipMode() { _scrollView->GetNode().SetActive(true); }

    /// Zero for an empty list.
    Vec3 GetFirstFormPosition() const;

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_Recycle;
    Ref<ScrollView> _scrollView;
    Ref<Node> _weaponFormContainer;
    Ref<Node> _costFormContainer;
    Ref<Node> GO_Empty;

private:
    void OnSellWeapon(const std::shared_ptr<WeaponStatus>& /*status*/) { RefreshUI(); }
    void StopListening();
    void GenerateWeaponForms();
    void SortWeaponForms();
    void RefreshWeaponForms();
    void RefreshCostForms();

    std::vector<Ref<WeaponOwnForm>> _weaponForms;  ///< Never shrinks.
    std::vector<std::shared_ptr<WeaponStatus>> _sortWeaponStatuses;
    CostFormList _costForms;
};

}  // namespace Zentoria::ForWeapon
