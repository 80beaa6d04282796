/*
 * Drives a flying weapon round the loop of idling, going to attack, attacking and returning. Every
 * change of state hands the weapon over as the start parameter; the shared base keeps it and only
 * then runs the state's own entry and step hooks. The states steer the weapon through its target,
 * attack position and facing, and ask for the next state themselves. The strike ends either by the
 * clip's finished event, which the machine forwards to the current state, or by a timer, and both
 * run the same code.
 */
#include "battle/weapons/WeaponStateMachine.h"

#include "battle/skills/MonoSkillContainer.h"
#include "battle/weapons/Weapon.h"
#include "data/statics/WeaponData.h"
#include "runtime/TimeManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int ReadyState = AnimationHash("Ready");
constexpr float StrikeDistance = 0.5f;  ///< Short of the enemy.
constexpr float StrikeHeight = 0.36f;   ///< Above its feet.

/// What the four states share. Their hooks run only with a weapon.
template <E_WeaponState Key>
class HostedState : public WeaponSimpleState<E_WeaponState> {
public:
    E_WeaponState StateKey() const override { return Key; }

protected:
    virtual void Enter(Weapon& /*weapon*/) {}
    virtual void Step(Weapon& weapon) = 0;

    Ref<Weapon> _host;

private:
    void _Start(E_WeaponState /*preStateKey*/, Object* startParam) final {
        // Taken anew at each entry, since the state objects are reused round after round. A null
        // or foreign parameter leaves it null: the state is still current, but its steps do
        // nothing.
        _host = dynamic_cast<Weapon*>(startParam);
        if (_host) {
            Enter(*_host);
        } else {
            Log::Error("StateChange 시 대상 Weapon Param 이 넘어오지 않았습니다!!");
        }
    }

    void _Update() final {
        if (_host) {
            Step(*_host);
        }
    }
};

// With another move type the weapon does not fly to the enemy: going and returning each end at
// their first step, and it strikes from around its anchor.
bool Dashes(const Weapon& weapon) {
    return weapon.Data()->MoveType_Enum == E_WeaponMoveType::MoveAndAttack;
}

/// False, leaving the attack facing as it is, without a target.
bool AimAtTarget(Weapon& weapon) {
    const CharacterBase* target = weapon.TargetEnemy();
    if (target != nullptr) {
        // The direction is flattened, so a difference in height does not tilt the weapon.
        weapon.SetAttackQuaternion(Math::LookRotation(Math::Flat(target->Position() - weapon.GetNode().Position())));
    }
    return target != nullptr;
}

/// The slot manager keeps it at its anchor meanwhile.
class State_Idle final : public HostedState<E_WeaponState::Idle> {
    void Step(Weapon& weapon) override {
        // Nothing aims while idling, so with a target the weapon holds the attack facing that was
        // set last.
        weapon.RotateTo_Sliding(weapon.TargetEnemy() != nullptr ? weapon.AttackQuaternion()
                                                                : weapon.AnchorQuaternion());
        // The check may also choose the target, which the next state then aims at on entry.
        if (weapon.CheckBasicAttackAble()) {
            ChangeState(E_WeaponState::GoingAttack);
        }
    }
};

/// The attack clip starts at take-off.
class State_GoingAttack final : public HostedState<E_WeaponState::GoingAttack> {
    void Enter(Weapon& weapon) override {
        if (AimAtTarget(weapon)) {
            const Vec3 target = weapon.TargetEnemy()->Position();
            const Vec3 approach = Math::Normalize(target - weapon.GetNode().Position());
            // Fixed once at take-off; later steps refresh only the facing, so the dash does not
            // follow an enemy that moves. With the weapon at x = 0 and the enemy at x = 10 on the
            // same height, it strikes from x = 9.5, 0.36 above the enemy's feet.
            weapon.SetAttackPos(target - Math::Flat(approach) * StrikeDistance + Math::Up * StrikeHeight);
            weapon.RotateTo_Sliding(weapon.AttackQuaternion(), true);
        }
        weapon.PlayAnim(ReadyState, -1, 0.0f, 1.0f);
        // A passive skill that is ready goes before the basic attack, and one round activates just
        // one of the two.
        if (weapon.CheckSkillAttackAble()) {
            weapon.ActivatePassiveSkill();
        } else {
            weapon.ActivateBasicAttack();
        }
    }

    void Step(Weapon& weapon) override {
        AimAtTarget(weapon);
        // A weapon that does not dash skips the move altogether, because the left side already
        // decides.
        if (!Dashes(weapon) || weapon.MoveWithMoveSpeed(weapon.AttackPos())) {
            ChangeState(E_WeaponState::Attacking);
        }
    }
};

class State_Attacking final : public HostedState<E_WeaponState::Attacking> {
    static constexpr float C_ForceQuitTime = 4.0f;  ///< For a clip whose end came too early, or never.

    void Enter(Weapon& /*weapon*/) override { ForceQuitTimer.StartTimer(C_ForceQuitTime); }

    void Step(Weapon& weapon) override {
        if (AimAtTarget(weapon)) {
            weapon.RotateTo_Sliding(weapon.AttackQuaternion());
        }
        // The slot manager moves only idle weapons, so one that stays beside the hunter has to
        // follow its anchor from here.
        if (!Dashes(weapon)) {
            weapon.MoveWithMoveSpeed(weapon.AnchorPos());
        }
        ForceQuitTimer.ElapsedTime(TimeManager::deltaTime());
        if (ForceQuitTimer.TimeOver()) {
            _AttackFinishedEvent();
        }
    }

    // The other states keep the empty base hook, so an end that arrives while the weapon is still
    // on its way is lost, and the timer then closes the strike four seconds after this state was
    // entered.
    void _AttackFinishedEvent() override {
        if (_host) {
            // The skill is closed before the state is left, whether the clip or the timer ended
            // it.
            _host->SkillContainer()->FinishSkill();
            ChangeState(E_WeaponState::Returning);
            ForceQuitTimer.Stop();
        }
    }

    GameTimer ForceQuitTimer;
};

class State_Returning final : public HostedState<E_WeaponState::Returning> {
    void Enter(Weapon& weapon) override {
        weapon.SyncIdleAnimRate(true);
        // Turns back to the hunter's facing at once instead of sliding, so a dashing weapon flies
        // home already turned.
        weapon.RotateTo_Sliding(weapon.AnchorQuaternion(), true);
    }

    void Step(Weapon& weapon) override {
        if (!Dashes(weapon) || weapon.MoveWithMoveSpeed(weapon.AnchorPos())) {
            ChangeState(E_WeaponState::Idle);
        }
    }
};

}  // namespace

void WeaponStateMachine::Init(Weapon& hostWeapon) {
    // Set first, because `ChangeState` passes this weapon on to each state. The states are made
    // per machine, as they hold a host and a timer of their own.
    _hostWeapon = hostWeapon;
    Init({{E_WeaponState::Idle, std::make_shared<State_Idle>()},
          {E_WeaponState::GoingAttack, std::make_shared<State_GoingAttack>()},
          {E_WeaponState::Attacking, std::make_shared<State_Attacking>()},
          {E_WeaponState::Returning, std::make_shared<State_Returning>()}},
         &hostWeapon, &hostWeapon);
}

void WeaponStateMachine::ChangeState(E_WeaponState key, Object* /*param*/) {
    // An unknown key is only logged and the current state stays. An empty set gets a message of
    // its own, as it means that no states were given yet.
    if (_stateSet.Contains(key)) {
        SimpleStateMachine::ChangeState(key, _hostWeapon);
        return;
    }
    const std::string_view host = _hostWeapon ? std::string_view(_hostWeapon->Name()) : std::string_view();
    if (_stateSet.IsEmpty()) {
        Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] _stateSet이 Null 입니다! 변경할 상태: {0}, HostUnit:{1}",
                   Enum::ToString(key), host);
    } else {
        Log::Error(
            "(임시에러) [SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {0}, "
            "HostUnit:{1}",
            Enum::ToString(key), host);
    }
}

void WeaponStateMachine::DoAttackFinishedEvent() {
    // The cast also yields null when no state has been entered, so an early event ends in the
    // error below.
    if (auto* state = dynamic_cast<WeaponSimpleState<E_WeaponState>*>(CurrentState())) {
        state->AttackFinishedEvent();
    } else {
        Log::Error(
            "[SimpleFSM.WeaponSimpleState가.InteractionTimingAction] 현재 State 가 WeaponSimpleState가 아닙니다. "
            "(상속받지 않은 SimpleState를 사용하고 있는지 확인 필요)");
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
