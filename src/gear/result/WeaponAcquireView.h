#pragma once

#include <vector>

#include "gear/forms/ShowGroup.h"
#include "gear/forms/WeaponSkillForm.h"
#include "gear/result/WeaponAcquireViewController.h"

namespace Engine {
class Animator;
}

namespace Zentoria::UI {

/// Introduces a kind of weapon that the player has never had, while the game stands still; at a tap its icon flies off.
/// `Show` takes the weapon's id, the position that the icon flies to, and the size (a `Vec2`) that it ends with.
class WeaponAcquireView : public UIBase, public IViewBase {
public:
    void Init() override { OnHide(); }
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    /// Calls `onClose` at once; the card is gone only when the icon has landed.
    void Hide() override;
    void OnHide() { SetVisible(false); }

    bool Visible() const { return _canvasGroup->Alpha() == 1.0f; }
    void SetVisible(bool visible);

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;  ///< "Appear" and "Disappear"; neither may key the icon itself.
    Ref<Button> BTN_Click;
    Ref<Image> IMG_IconWeapon;  ///< At rest on its parent's origin.
    Ref<Image> IMG_Rarity;
    std::vector<Ref<Node>> _rarityEffects;  ///< By the value of the rarity.
    Ref<Text> TMP_WeaponName;
    Ref<Node> GO_FrameSkill;
    Ref<WeaponSkillForm> _skillForm;
    Ref<Text> TMP_SkillName;
    Ref<Text> TMP_SkillDesc;

    float _blockSec = 2.0f;  ///< Taps are ignored for so long.
    Curve _moveCurve;
    Curve _scaleCurve;
    float _iconMoveTime = 0.6f;
    float _middleMoveRatio = -0.5f;  ///< Where the flight's control point lies; below 0 it swings away first.
    float _middleScale = 2.0f;

private:
    void RefreshUI();
    Routine Co_BlockInput();
    Routine Co_Fly();

    WeaponAcquireViewController _viewController;
    RoutineHandle _inputBlockCor;
    RoutineHandle _hideCor;
    Callback<> _onClose;
    bool _canInput = false;
};

}  // namespace Zentoria::UI
