/*
 * Turns a held pointer into a direction and a strength for the target. `Init` puts the stick at
 * rest, a press starts the input, `Update` reads the drag each frame, and letting go or losing
 * `_interactable` ends it. Pointer positions are in screen pixels and are scaled to canvas units
 * before they are compared with the radii.
 */
#include "world/characters/player/PanelJoypad.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void PanelJoypad::Init() {
    Rest();
    SetVisibleType(_visibleType);
    MeasureViewport();
    OnInit();
}

void PanelJoypad::Release() {
    _beginInput = false;
    _xFactor = 0.0f;
    _yFactor = 0.0f;
    _beginPoint = {};
}

void PanelJoypad::SetVisibleType(JoypadVisibleType type) {
    _visibleType = type;
    const bool shows =
        type == JoypadVisibleType::Visible_Always || (type == JoypadVisibleType::Visible_Activated && _beginInput);
    SetAlpha(shows ? 1.0f : 0.0f);
}

float PanelJoypad::Alpha() const {
    return _group ? _group->Alpha() : 0.0f;
}

void PanelJoypad::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

void PanelJoypad::OnPointerDown(const PointerEvent&) {
    if (_interactable) {
        BeginInput();
    }
}

void PanelJoypad::OnPointerUp(const PointerEvent&) {
    if (_interactable) {
        FinishInput();
    }
}

void PanelJoypad::Update() {
    if (!_beginInput) {
        return;
    }
    // `OnPointerUp` does nothing while the stick is switched off, so a running input has to be
    // ended here.
    if (!_interactable) {
        FinishInput();
    } else if (Input::IsPointerHeld()) {
        DragInput();
    }
}

void PanelJoypad::BeginInput() {
    if (_target) {
        _target->BeginControl();
    }
    OnBeginInput();
    if (_visibleType != JoypadVisibleType::Invisible) {
        SetAlpha(1.0f);
    }
    _beginInput = true;
    _beginPoint = Input::PointerPosition();

    // The window may have changed its size since `Init`.
    MeasureViewport();
    // With a canvas 1080 wide on a screen of 540 pixels the factor is 2, so a touch at x = 100
    // puts the frame at 200.
    _frame->SetAnchoredPosition(_beginPoint * Vec2(_xFactor, _yFactor));
    _pad->SetAnchoredPosition({});
}

void PanelJoypad::DragInput() {
    const auto [offset, radian, factor] = ReadDeflection();
    // The strength is not rescaled at the edge of the dead zone: with radii of 15 and 120 the
    // first movement comes at 15 / 120 = 0.125.
    if (Math::Length(offset) < _conditionRadius) {
        if (_target) {
            _target->FinishMoveFactor();
        }
        OnFinishMoveFactor(radian, factor);
    } else {
        if (_target) {
            _target->UpdateMoveFactor(radian, factor);
        }
        OnUpdateMoveFactor(radian, factor);
    }
    // Limits just the drawn pad; the direction still follows a finger that is further out.
    _pad->SetAnchoredPosition(Math::ClampLength(offset, _limitRadius));
}

void PanelJoypad::FinishInput() {
    if (_visibleType != JoypadVisibleType::Visible_Always) {
        SetAlpha(0.0f);
    }
    if (_target) {
        _target->FinishMoveFactor();
        _target->FinishControl();
    }
    // Must be read before `Rest` moves the frame, from which the offset is measured.
    const Deflection last = ReadDeflection();
    OnFinishMoveFactor(last.radian, last.factor);
    _beginInput = false;
    Rest();
}

Vec2 PanelJoypad::DragOffset() const {
    return Input::PointerPosition() * Vec2(_xFactor, _yFactor) - _frame->AnchoredPosition();
}

PanelJoypad::Deflection PanelJoypad::ReadDeflection() const {
    const Vec2 offset = DragOffset();
    // x comes first, so that up is 0 and right is a quarter turn. An offset of (60, 0) with a
    // limit of 120 gives pi / 2 and 0.5.
    return {offset, std::atan2(offset.x, offset.y), Math::Clamp01(Math::Length(offset) / _limitRadius)};
}

void PanelJoypad::MeasureViewport() {
    if (_viewport) {
        _xFactor = _viewport->Width() / static_cast<float>(Screen::Width());
        _yFactor = _viewport->Height() / static_cast<float>(Screen::Height());
    }
}

void PanelJoypad::Rest() {
    _frame->GetNode().SetPosition(_defaultRoot->GetNode().Position());
    _pad->GetNode().SetLocalPosition({});
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
