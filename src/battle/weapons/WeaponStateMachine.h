#pragma once

#include "Zentoria.h"
#include "foundation/flow/SimpleStateMachine.h"

namespace Zentoria::ArcadeWorld::Battle {

class Weapon;

enum class E_WeaponState {
    None = 0,
    Idle = 1,
    GoingAttack = 2,
    Attacking = 3,
    Returning = 4,
};
BOOST_DESCRIBE_ENUM(E_WeaponState, None, Idle, GoingAttack, Attacking, Returning)

/// A state that hears when the weapon's attack clip has ended.
template <class T>
class WeaponSimpleState : public SimpleFSM::SimpleState<T> {
public:
    void AttackFinishedEvent() { _AttackFinishedEvent(); }

protected:
    virtual void _AttackFinishedEvent() {}
};

/// The round of a flying weapon: wait beside the hunter, go for an enemy, strike, come back.
class WeaponStateMachine final : public SimpleFSM::SimpleStateMachine<E_WeaponState> {
public:
    using SimpleStateMachine::Init;
    /// Enters no state yet.
    void Init(Weapon& hostWeapon);

    /// The new state always gets the weapon as its parameter.
    void ChangeState(E_WeaponState key, Object* param = nullptr) override;
    void DoAttackFinishedEvent();

private:
    Ref<Weapon> _hostWeapon;
};

}  // namespace Zentoria::ArcadeWorld::Battle
