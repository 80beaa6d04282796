#pragma once

#include "Zentoria.h"
#include "engine/ui/CanvasGroup.h"

namespace Zentoria::ForWeapon {

/// Opaque and listening, or unseen and letting every tap through.
inline void ShowGroup(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksPointers(shown);
}

}  // namespace Zentoria::ForWeapon
