#pragma once

#include "gear/forms/WeaponBonusOptionForm.h"
#include "gear/forms/WeaponForm.h"
#include "gear/forms/WeaponSkillForm.h"

namespace Zentoria::UI {

/// One of the two weapons that the draw result compares. It keeps a copy, so nothing here changes the weapon itself.
class WeaponEquipmentDetailForm : public UIBase {
public:
    void SetForm(const WeaponFormInfo& ownStatus, std::int64_t compareDps);
    void RefreshUI();
    void ClearForm();

    /// Shows the DPS that it would have at that level.
    void SetPreviewForm(int level);
    void SetLevel(int level) { _formInfo.SetLevel(level); }
    // These three change only the labels.
    void SetTextDPS(std::int64_t dps);
    void SetTextLevel(int level) { _weaponForm->ForceSetLevel(level); }
    void ForceHideLevel() { _weaponForm->ForceHideLevel(); }

    std::int64_t DPS() const { return _formInfo.DPS(); }
    int Level() const { return _formInfo.Level(); }
    Vec3 GetWeaponFormPos() const { return _weaponForm->GetNode().Position(); }
    Vec2 GetWeaponIconSize() const { return _weaponForm->GetIconSize(); }

    // Set by the template.
    Ref<Node> _frame_Empty;
    Ref<Node> _frame_Exist;
    Ref<WeaponForm> _weaponForm;
    Ref<Text> _weaponName;
    Ref<Image> _gradeImg;
    Ref<Text> _dpsValue;
    Ref<Node> _dpsArrowUp;
    Ref<Node> _dpsArrowDown;
    Ref<WeaponSkillForm> _weaponSkillForm;
    WeaponBonusOptionForm::List _bonusOptionForms;

private:
    WeaponFormInfo _formInfo;
    std::int64_t _compareDps = 0;
};

}  // namespace Zentoria::UI
