/*
 * Runs the card of a new weapon from its appearance to the flight of its icon. `Show` stops the
 * game's time, fills the labels through `_viewController` and blocks taps for a while; a tap then
 * leads to `Hide`, which reports the close, lets time run on and starts `Co_Fly`. The card stays
 * active until that routine calls `OnHide`.
 */
#include "gear/result/WeaponAcquireView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/math/VectorExtensions.h"
#include "gear/forms/WeaponLabels.h"

namespace Zentoria::UI {

void WeaponAcquireView::Show(Callback<> onClose, ViewArgs datas) {
    SetVisible(true);
    _onClose = std::move(onClose);
    // Leftovers of an earlier showing must stop first: an old flight would end by hiding the new
    // card, and an old block would allow taps too early.
    _inputBlockCor.Stop();
    _hideCor.Stop();
    WeaponAcquireViewController::StartTimeStop();
    _viewController.SetData(datas);

    // Undoes the last flight, which left the icon at its target with the end scale.
    IMG_IconWeapon->GetNode().SetLocalPose(Math::Zero, Math::Identity, Math::One);
    if (_viewController.HasWeapon()) {
        RefreshUI();
    }
    _animator->Play("Appear");
    _inputBlockCor = StartRoutine(Co_BlockInput());
}

void WeaponAcquireView::Hide() {
    // A second call during the flight is ignored, so neither the callback nor the flight starts
    // twice.
    if (!Visible() || _hideCor.IsRunning()) {
        return;
    }
    std::exchange(_onClose, {})();
    WeaponAcquireViewController::EndTimeStop();
    _hideCor = StartRoutine(Co_Fly());
}

void WeaponAcquireView::SetVisible(bool visible) {
    ShowGroup(*_canvasGroup, visible);
    GetNode().SetActive(visible);
}

void WeaponAcquireView::OnButtonEvent(Button& button) {
    if (_canInput && &button == BTN_Click) {
        Hide();
    }
}

void WeaponAcquireView::RefreshUI() {
    IMG_IconWeapon->SetSprite(_viewController.GetIconSprite());
    TMP_WeaponName->SetText(_viewController.GetWeaponName());
    WeaponLabels::ShowRarity(*IMG_Rarity, _viewController.GetRarity());
    for (Node* effect : _rarityEffects) {
        // The effect of the weapon shown before may still be on.
        effect->SetActive(false);
    }
    _rarityEffects.at(Enum::ToInt(_viewController.GetRarity()))->SetActive(true);

    GO_FrameSkill->SetActive(_viewController.HaveSkill());
    _skillForm->SetIcon(_viewController.GetSkillIcon());
    TMP_SkillName->SetText(_viewController.GetSkillName());
    TMP_SkillDesc->SetText(_viewController.GetSkillDesc());
}

Routine WeaponAcquireView::Co_BlockInput() {
    _canInput = false;
    co_await WaitSeconds(_blockSec);
    _canInput = true;
}

Routine WeaponAcquireView::Co_Fly() {
    using VectorExtensions::CalcBezier;
    _animator->Play("Disappear");

    Node& icon = IMG_IconWeapon->GetNode();
    const Vec3 start = icon.Position();
    const Vec3 end = _viewController.GetIconMoveEndPos();
    // With the ratio -0.5, a flight from x = 0 to x = 100 gets its control point at x = -50.
    const Vec3 middle = Math::LerpUnclamped(start, end, _middleMoveRatio);
    // In the screen's plane only.
    const Vec2 endScale(_viewController.GetEndIconSize().x / IMG_IconWeapon->GetRect().Width());
    for (float elapsed = 0.0f; elapsed < _iconMoveTime;) {
        elapsed += Time::Delta();
        const float t = elapsed / _iconMoveTime;
        icon.SetPosition(CalcBezier(start, middle, end, _moveCurve.Evaluate(t)));
        icon.SetLocalScale({CalcBezier(Vec2(1.0f), Vec2(_middleScale), endScale, _scaleCurve.Evaluate(t)), 0.0f});
        co_await NextFrame();
    }
    // The last step can overshoot, as 0.62 s of 0.6 s gives t above 1, so the end pose is set
    // exactly.
    icon.SetPosition(end);
    icon.SetLocalScale({endScale, 0.0f});
    OnHide();
}

}  // namespace Zentoria::UI
