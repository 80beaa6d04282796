/*
 * Routes an animation event by its name to the host weapon: the timing event passes its integer
 * on, the finished event reports the end of the attack, and an event of another name is ignored.
 */
#include "battle/weapons/WeaponAnimEventCatcher.h"

#include "battle/weapons/Weapon.h"

namespace Zentoria::ArcadeWorld::Battle {

void WeaponAnimEventCatcher::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == TimingEvent) {
        SendTimingActionEvent(event.Int());
    } else if (event.name == FinishedEvent) {
        AttackFinished();
    }
}

void WeaponAnimEventCatcher::SendTimingActionEvent(int param) {
    if (HasWeapon()) {
        _hostWeapon->DoTimingEvent(param);
    }
}

void WeaponAnimEventCatcher::AttackFinished() {
    if (HasWeapon()) {
        _hostWeapon->AttackFinished();
    }
}

// Without a host the event is logged as an error and dropped.
bool WeaponAnimEventCatcher::HasWeapon() const {
    if (!_hostWeapon) {
        Log::Error("WeaponAnimEventCatcher : hostUnit 이 Null 입니다!!");
    }
    return _hostWeapon != nullptr;
}

}  // namespace Zentoria::ArcadeWorld::Battle
