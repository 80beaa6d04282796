#pragma once

#include "engine/ui/Button.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// A button that fires as it is pressed, interactable or not, and at most once in half a second of real time.
class FastButton : public Button {
public:
    static constexpr double MinInterval = 0.5;

    void OnPointerDown(const PointerEvent& event) override {
        Button::OnPointerDown(event);
        if (Time::RealNow() - _lastFiredAt >= MinInterval) {
            OnClick();
            _lastFiredAt = Time::RealNow();
        }
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {}

private:
    double _lastFiredAt = 0.0;
};

}  // namespace Quillfen::UI
