#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Three independent switches for a whole tree of widgets; nested groups combine.
class CanvasGroup final : public Widget {
public:
    CanvasGroup() { GetRect().GetParts().group = this; }

    /// At 0 the tree costs no drawing, but it still catches pointers.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// When off, buttons still swallow pointers but do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// When off, pointers pass through to what lies below.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    float _alpha = 1.0f;
    bool _isInteractable = true;
    bool _blocksPointers = true;
};

}  // namespace Engine
