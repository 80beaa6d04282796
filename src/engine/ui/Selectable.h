#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Base of the controls. It needs a pointer target on its node or below, and tints that whole tree while it is
/// pressed or switched off.
class Selectable : public Widget, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Set by the template.
    Color _pressedTint{0.84f, 0.84f, 0.88f};
    Color _disabledTint{0.66f, 0.66f, 0.72f};

    /// Its own flag.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether it is enabled and interactable, and every canvas group above it is interactable too.
    bool AcceptsInput() const;

    bool IsPressed() const { return _isPressed; }
    Color Tint() const { return !_isInteractable ? _disabledTint : (_isPressed ? _pressedTint : Color::White()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Selectable();

    void OnDisable() override;

private:
    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace Engine
