#pragma once

#include "Zentoria.h"
#include "engine/animation/AnimationEvent.h"

namespace Zentoria::ArcadeWorld::Battle {

class Weapon;

/// Sits beside a weapon's animator and hands the events of its clips to the weapon.
class WeaponAnimEventCatcher : public Component, public IAnimationEventReceiver {
public:
    // The names of the events.
    static constexpr std::string_view TimingEvent = "SendTimingActionEvent";  ///< With an integer.
    static constexpr std::string_view FinishedEvent = "AttackFinished";

    // Set by the template.
    Ref<Weapon> _hostWeapon;

    Weapon* HostWeapon() const { return _hostWeapon; }
    void SendTimingActionEvent(int param);
    void AttackFinished();

    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    bool HasWeapon() const;
};

}  // namespace Zentoria::ArcadeWorld::Battle
