#pragma once

#include <vector>

#include "data/currency/ItemAmounts.h"
#include "engine/ui/Text.h"
#include "meta/lobby/UIMenuButton.h"
#include "meta/tutorial/E_OnboardingFlag.h"
#include "meta/tutorial/E_TutoProgress.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
}
namespace Zentoria::ForWeapon {
class WeaponStatus;
}
namespace Zentoria::Tutorial {
class OnBoardingUIArrow;
}

namespace Zentoria::UI {

class UI_MenuButton_Portal;

/// The main screen's menu. It hides while one of its screens is open, and celebrates each feature that the story opens
/// by flying its icon into its button. `Show` takes nothing.
class LobbySideMenuButtons : public UIBase, public IViewBase {
public:
    using ButtonType = E_LobbySideMenuButtonType;

    /// How one feature is announced.
    struct OpenIconInfo {
        Ref<Node> FxIcon;
        Ref<Node> MoveIcon;
        std::string_view OpenText;
    };

    Event<> OnSettingBtnTouched;

    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void RefreshUI();
    void EnableClickMenuButtons(bool enable);
    Vec3 GetToastPos(ButtonType type) const { return MenuButton(type).GetLockToastPos(); }
    bool IsPlayingFx() const { return _openContentsCor.IsRunning(); }
    bool VisibleReturnHomeBtn() const;
    void SetVisibleReturnHomeBtn(bool visible);

    /// Puts the guide arrow on the button that the step is about, if any.
    void OnShowOnboarding(E_TutoProgress tutoProgress);
    void ShowOnboarding();

    // What it listens to.
    void RefreshCurrency(E_StackableItemType type, std::int64_t amount);
    void UpdateVisibleReturnHome(const ItemAmounts& cargo);
    void OnChangeOnboardingFlag(E_OnboardingFlag flag, bool onoff);
    void UpdateVisible_UI_Ability(bool isOpen) { OpenContents(ButtonType::Ability, isOpen); }
    void UpdateVisible_UI_WeaponInventory(bool isOpen) { OpenContents(ButtonType::Weapon, isOpen); }
    void UpdateVisible_UI_Gacha(bool isOpen) { OpenContents(ButtonType::Gacha, isOpen); }
    void UpdateVisible_UI_Costume(bool isOpen) { OpenContents(ButtonType::Costume, isOpen); }
    void UpdateVisible_UI_Minimap(bool isOpen) { BTN_Minimap->GetNode().SetActive(isOpen); }
    /// The smithy's button also needs a level to be ready.
    void UpdateVisibleSmithy(bool isOpen);

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    std::vector<Ref<UIMenuButton>> _uIMenuButtons;
    Ref<UI_MenuButton_Portal> _UIMenuButton_Portal;
    Ref<Button> BTN_Minimap;
    Ref<Button> BTN_Setting;
    Ref<OnBoardingUIArrow> _costumeOnboardingUIArrow;

    Ref<Animator> _gachaAnim;  ///< "Pound" returns to "Idle" by itself.
    Ref<Node> _upgradeSmithy;
    Ref<Button> _upgradeSmithyBtn;
    Ref<Image> _ticketIcon;
    Ref<Text> _ticketValue;
    Ref<Node> _gachaBtnBG_On;
    Ref<Node> _gachaBtnBG_Off;

    Ref<Animator> AMT_Anim;  ///< "Appear" activates `GO_OpenIcon` when that is to fly.
    Ref<Node> GO_OpenFx;
    Ref<Node> GO_OpenIcon;
    Ref<Node> _openFxIcon;
    Ref<Text> TMP_ContentsLabel;
    Ref<Node> GO_AbilityFxIcon;
    Ref<Node> GO_WeaponFxIcon;
    Ref<Node> GO_GachaFxIcon;
    Ref<Node> GO_CostumeFxIcon;
    Ref<Node> GO_AbilityMoveIcon;
    Ref<Node> GO_WeaponMoveIcon;
    Ref<Node> GO_GachaMoveIcon;
    Ref<Node> GO_CostumnMoveIcon;
    Curve _moveCurve;
    Curve _scaleCurve;
    float _iconMoveTime = 0.8f;
    float _middleMoveRatio = -0.5f;  ///< Where the flight's control point lies; below 0 it swings away first.
    float _middleScale = 4.5f;
    float _endScale = 1.0f;

private:
    UIMenuButton& MenuButton(ButtonType type) const { return *_uIMenuButtonDict.At(type); }
    void SetListening(bool listening);
    void RefreshRedDots();
    void UpdateGachaAvailable(E_StackableItemType type, std::int64_t amount);

    void OnMenuButton(const UIMenuButton& pressed);
    Callback<> ShowAgain();
    void OpenGacha(std::shared_ptr<WeaponStatus> weapon);
    Routine Co_OpenGacha(std::shared_ptr<WeaponStatus> weapon);

    void OpenContents(ButtonType type, bool isOpen);
    void OpenAnim(ButtonType type, Vec3 endPos);
    Routine Co_OpenAnim(ButtonType type, Vec3 endPos);
    Routine Co_MoveIcon(Vec3 endPos);
    void HideOpenFx();

    OrderedMap<ButtonType, Ref<UIMenuButton>> _uIMenuButtonDict;
    OrderedMap<ButtonType, OpenIconInfo> _openIconInfos;
    Vec3 _openFxIconStartPos;
    float _openFxStartScale = 1.0f;
    Vec3 _lockToastPos;
    RoutineHandle _openGachaCor;
    RoutineHandle _openContentsCor;
};

}  // namespace Zentoria::UI
