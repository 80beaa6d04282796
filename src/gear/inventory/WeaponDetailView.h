#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "gear/forms/WeaponDetailForm.h"
#include "gear/forms/WeaponSkillForm.h"
#include "gear/inventory/UIWeaponLevelBonusForm.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// All about one owned weapon, and all that can be done with it. Open it through `WeaponManager::ShowDetailView`.
/// `Show` takes a `WeaponStatusPtr`, whether it is the main weapon, and whether it is equipped.
class WeaponDetailView : public UIBase, public IViewBase {
public:
    void Init() override { GetNode().SetActive(false); }
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    /// Reads the weapon again, and closes when that is gone.
    void Refresh();
    void RefreshUI();

    void SellWeapon();
    void UpgradeWeapon();
    void UpgradeMaxWeapon();
    void ShowDowngradeView();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;
    Ref<Text> TMP_WeaponName;
    Ref<Image> IMG_RarityTxt;
    Ref<WeaponDetailForm> _detailForm;
    Ref<ScrollView> _levelBonusScrollView;

    Ref<Node> GO_Skill;
    Ref<WeaponSkillForm> _skillForm;
    Ref<Text> TMP_SkillName;
    Ref<Text> TMP_SkillDesc;

    Ref<Node> GO_CurrencyFrame;
    Ref<Image> IMG_CostGold;
    Ref<Text> TMP_GoldCount;
    Ref<Image> IMG_CostScroll;
    Ref<Text> TMP_ScrollCount;

    Ref<Button> BTN_Equip;
    Ref<Text> TMP_Equip;
    Ref<Button> BTN_Upgrade;
    Ref<Node> GO_UpgradeEnable;
    Ref<Node> GO_UpgradeDisable;
    Ref<Node> GO_UpgradeLabel;
    Ref<Node> GO_UpgradeMaxLabel;
    Ref<Node> GO_UpgradeMax;  ///< Holds `BTN_UpgradeMax`.
    Ref<Button> BTN_UpgradeMax;
    Ref<Button> BTN_Downgrade;
    Ref<Node> GO_LockToggle;
    Ref<Button> BTN_LockToggle;
    Ref<Node> GO_Lock;
    Ref<Node> GO_Unlock;
    Ref<Button> BTN_Recycle;
    Ref<Node> GO_RecycleOn;
    Ref<Node> GO_RecycleOff;

    // Where a refusal appears.
    Ref<Node> GO_UpgradeFail;
    Ref<Node> GO_UpgradeMaxFail;
    Ref<Node> GO_SellFail;

private:
    void CreateLevelBonusGroup(Node& parent);
    void RefreshSkill();
    void RefreshButtons();
    /// Empty when it may be recycled.
    std::string_view SaleRefusal() const;
    void OnClickEquip();
    void CelebrateLevel();
    void ShowOnboarding();

    WeaponFormInfo _formInfo;
    const WeaponData* _weaponData = nullptr;
    bool _isMainWeapon = false;
    bool _isEquipped = false;
    bool _isClickedUpgrade = false;  ///< The first level bought brings out the button that buys them all.
    std::vector<Ref<UIWeaponLevelBonusForm>> _levelBonusFormList;
    Event<> _onClose;
};

}  // namespace Zentoria::ForWeapon
