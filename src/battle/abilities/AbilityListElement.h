#pragma once

#include "battle/E_AbilityType.h"
#include "battle/abilities/AbilityLevelUpButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillfen::Statics {
struct AbilityLevelUpCostInfo;
struct AbilityListElementInfo;
}  // namespace Quillfen::Statics

namespace Zentoria::ArcadeWorld::Battle {

/// One ability's row: its level, its effect now and next, and the button that buys the next level.
class AbilityListElement : public UIBase {
public:
    void Init(Callback<> onLevelUp);
    void Release();

    void RefreshUI();
    /// Does nothing unless the wallet holds every price.
    void TryLevelUp();

    void ShowLvUpFx();
    void HideLvUpFx() { GO_FX_LevelUp->SetActive(false); }
    /// For an ability whose icon changes with its level.
    void SetCurLevelWeaponTechIcon();

    // Set by the template.
    E_AbilityType _abilityType = E_AbilityType::None;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Title;
    Ref<Text> TMP_Desc;
    Ref<Text> TMP_Level;
    Ref<Text> TMP_Effect_Before;
    Ref<Image> IMG_Arrow;
    Ref<Text> TMP_Effect_After;
    Ref<Node> GO_FX_LevelUp;  ///< Plays when it is activated.

    Ref<Text> TMP_Maxed;  ///< Under the button, which hides at the top level.
    Ref<Button> BTN_LevelUp;
    Ref<AbilityLevelUpButton> _holdBtn;
    Ref<Image> IMG_BtnFrame_On;
    Ref<Image> IMG_BtnFrame_Off;
    Ref<Image> IMG_CostIcon;
    Ref<Text> TMP_CostAmount;
    Ref<Node> GO_AdditionalCost;
    Ref<Image> IMG_CostIcon_Add1;
    Ref<Text> TMP_CostAmount_Add1;
    Ref<Image> IMG_CostIcon_Add2;
    Ref<Text> TMP_CostAmount_Add2;

    Ref<Button> BTN_ReqCond;  ///< In place of the button while another ability must be trained first.
    Ref<Image> IMG_ReqCondType;
    Ref<Text> TMP_ReqCondAmount;

private:
    void RefreshPrices();
    void RefreshLock();

    const AbilityListElementInfo* _def_Contents = nullptr;
    const AbilityLevelUpCostInfo* _def_UpgCost = nullptr;
    int _curLevel = 1;
    Event<> OnLevelUp;
};

}  // namespace Zentoria::ArcadeWorld::Battle
