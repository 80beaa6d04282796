/*
 * Tells a tap from a hold by running a coroutine while the button is pressed: a tap counts on
 * release, a hold on a repeating timer.
 */
#include "battle/abilities/AbilityLevelUpButton.h"

namespace Zentoria::ArcadeWorld::Battle {

void AbilityLevelUpButton::OnPointerDown(const PointerEvent& /*event*/) {
    _firstHoldFinish = false;
    _holdCoroutine.Stop();
    _holdCoroutine = StartRoutine(Co_Hold());
}

void AbilityLevelUpButton::OnPointerUp(const PointerEvent& /*event*/) {
    // Must be read before the coroutine stops. With the default times, a release after 0.2 seconds
    // makes one call, while a release after 0.35 makes none, as the hold has begun but its first
    // call is due at 0.4.
    const bool wasTap = _holdCoroutine.IsRunning() && !_firstHoldFinish;
    _holdCoroutine.Stop();
    if (wasTap) {
        _onLevelUp();
    }
}

Routine AbilityLevelUpButton::Co_Hold() {
    co_await WaitSeconds(_holdStartSec);
    _firstHoldFinish = true;
    while (true) {
        co_await WaitSeconds(_holdEventSec);
        _onLevelUp();
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
