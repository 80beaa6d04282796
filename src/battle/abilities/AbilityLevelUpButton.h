#pragma once

#include "Zentoria.h"
#include "engine/ui/Pointer.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// Calls once for a tap, and again and again while it is held.
class AbilityLevelUpButton : public UIBase, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Init(Callback<> onLevelUp) { _onLevelUp = std::move(onLevelUp); }
    void Release() { _onLevelUp = nullptr; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Set by the template.
    float _holdStartSec = 0.3f;  ///< From here on a press is a hold.
    float _holdEventSec = 0.1f;  ///< Between its calls.

private:
    Routine Co_Hold();

    Callback<> _onLevelUp;
    RoutineHandle _holdCoroutine;
    bool _firstHoldFinish = false;
};

}  // namespace Zentoria::ArcadeWorld::Battle
