/*
 * Tracks whether a control is held down and whether it may react, which depends on itself and on
 * the canvas groups from its node up to the root.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

Selectable::Selectable() {
    GetRect().GetParts().selectable = this;
}

bool Selectable::AcceptsInput() const {
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetRect() != nullptr ? node->GetRect()->GetParts().group.Get() : nullptr;
        // A disabled group does not block its controls.
        if (group != nullptr && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _isInteractable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = AcceptsInput();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
}

void Selectable::OnDisable() {
    // A control that is disabled while held would otherwise come back pressed.
    _isPressed = false;
}

}  // namespace Engine
