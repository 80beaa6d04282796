/*
 * Flips a state on each accepted click and keeps the mark's activity in step with it.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (on != _isOn) {
        // The state and the mark are up to date before listeners run.
        SetOnWithoutNotify(on);
        OnValueChanged(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_mark) {
        _mark->SetActive(on);
    }
}

void Toggle::SetMark(Node* mark) {
    _mark = mark;
    // A new mark takes on the present state at once.
    SetOnWithoutNotify(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) {
        SetOn(!_isOn);
    }
}

}  // namespace Engine
