/*
 * Turns the press, drag and release of a button into begin, update and finish calls on a list of
 * aim listeners. The list is static, so a listener hears whichever button is held and need not
 * know the buttons. The calls carry an angle and a factor but no world position, and a cancel is
 * never sent from here.
 */
#include "battle/skills/aiming/ActiveSkillButtonBase.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/toast/SimpleToastMessage.h"

namespace Zentoria::ArcadeWorld::Battle {

void ActiveSkillButtonBase::AddListener(ISkillAimAble& listener) {
    if (std::find(_aimAbleListeners.begin(), _aimAbleListeners.end(), &listener) == _aimAbleListeners.end()) {
        _aimAbleListeners.emplace_back(listener);
    }
}

void ActiveSkillButtonBase::RemoveListener(ISkillAimAble& listener) {
    std::erase(_aimAbleListeners, &listener);
}

void ActiveSkillButtonBase::Notify(void (ISkillAimAble::*operation)(const SkillAimingStatus&),
                                   const SkillAimingStatus& status) {
    // A copy, since a listener may leave when it hears that the aiming is over.
    const std::vector<Ref<ISkillAimAble>> listeners = _aimAbleListeners;
    for (ISkillAimAble* listener : listeners) {
        // Tested right before its call, as an earlier listener may have destroyed this one. One
        // that was merely removed during the round still gets the call from the copy.
        if (listener != nullptr) {
            (listener->*operation)(status);
        }
    }
}

void ActiveSkillButtonBase::OnPointerDown(const PointerEvent& /*event*/) {
    // While the button is disabled a press only shows the message, and the listeners hear nothing.
    if (Interactable()) {
        BeginInput();
    } else {
        STM::SimpleToastMessage::Show("Go back home To Refill.");
    }
}

void ActiveSkillButtonBase::OnBeginInput() {
    Notify(&ISkillAimAble::BeginSkillAiming, {});
}

void ActiveSkillButtonBase::OnUpdateMoveFactor(float radian, float factor) {
    Notify(&ISkillAimAble::UpdateSkillAiming, {.Radian = radian, .Factor = factor});
}

void ActiveSkillButtonBase::OnFinishMoveFactor(float radian, float factor) {
    Notify(&ISkillAimAble::FinishSkillAiming, {.Radian = radian, .Factor = factor});
}

void ActiveSkillButtonBase::BeginInput() {
    if (Target() != nullptr) {
        Target()->BeginControl();
    }
    OnBeginInput();
    if (VisibleType() != JoypadVisibleType::Invisible) {
        SetAlpha(1.0f);
    }
    _beginInput = true;
    // Has to be set before the first drag, because `DragOffset` measures from it.
    _beginPoint = Input::PointerPosition();
    _pad->SetAnchoredPosition({});
}

void ActiveSkillButtonBase::DragInput() {
    const auto [offset, radian, factor] = ReadDeflection();
    // Without an offset there is no direction to report, so the last aim stands.
    if (Math::IsZero(offset)) {
        return;
    }
    if (Target() != nullptr) {
        Target()->UpdateMoveFactor(radian, factor);
    }
    OnUpdateMoveFactor(radian, factor);
    // The clamp affects only the drawn pad: with a limit of 100, a drag of 250 is drawn at 100.
    _pad->SetAnchoredPosition(Math::ClampLength(offset, _limitRadius));
}

Vec2 ActiveSkillButtonBase::DragOffset() const {
    return Input::PointerPosition() - _beginPoint;
}

}  // namespace Zentoria::ArcadeWorld::Battle
