#pragma once

#include "gear/forms/WeaponBonusOptionForm.h"
#include "gear/forms/WeaponForm.h"

namespace Zentoria::ForWeapon {

/// A weapon's card beside its name, its damage, how far it is levelled, and its rolled bonuses.
class WeaponDetailForm : public BehaviourBase {
public:
    void SetData(const WeaponFormInfo& ownFormInfo);
    /// From its start.
    void ShowLevelUpFX();
    void HideLevelUpFX() { _FX_LevelUp->SetActive(false); }

    // Set by the template.
    Ref<WeaponForm> _weaponForm;
    Ref<Text> _weaponName;
    Ref<Text> _dpsValue;
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Node> _FX_LevelUp;  ///< Plays when it is activated.
    Ref<Node> _bonusOptionsTitle;
    Ref<Node> _bonusOptionsParent;
    WeaponBonusOptionForm::List _bonusOptionForms;
};

}  // namespace Zentoria::ForWeapon
