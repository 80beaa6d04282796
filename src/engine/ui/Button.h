#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Fires when a finger presses it and lifts over it.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) {
            OnClick();
        }
    }
};

}  // namespace Engine
