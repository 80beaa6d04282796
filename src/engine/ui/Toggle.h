#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A switch that each click flips.
class Toggle : public Selectable {
public:
    /// Fires on every change, by a click or by `SetOn`.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    /// The node that is active while the toggle is on.
    void SetMark(Node* mark);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<Node> _mark;
    bool _isOn = false;
};

}  // namespace Engine
