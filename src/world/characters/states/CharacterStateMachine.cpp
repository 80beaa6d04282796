/*
 * Adds a unit's rules to the general state machine: which states may be added or replaced, and
 * which parameter a new state receives. Requests that don't fit the set are logged and dropped, so
 * the current state goes on. Clip events pass through DoTimingEvent to whichever state is current.
 */
#include "world/characters/states/CharacterStateMachine.h"

#include "world/characters/CharacterBase.h"
#include "world/characters/states/SharedStates.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void CharacterStateMachine::Init(CharacterBase& hostUnit) {
    // Set before anything else, since Install and ChangeState hand this unit to the states.
    _hostUnit = hostUnit;
    Init({{E_UnitState::Idle, std::make_shared<State_Idle>()},
          {E_UnitState::Attack, std::make_shared<State_Attack>()},
          {E_UnitState::Die, std::make_shared<State_Die_Enemy>()}},
         &hostUnit, &hostUnit);
}

void CharacterStateMachine::AddStateSet(E_UnitState newStateType, std::shared_ptr<State> newState) {
    if (_stateSet.Contains(newStateType)) {
        Log::Error(
            "[SimpleFSM.CharacterStateMachine.AddStateSet] 추가하려는 State 가 이미 StateSet 안에 있습니다! : {}",
            newStateType);
        return;
    }
    Install(newStateType, std::move(newState));
}

void CharacterStateMachine::RemapStateSet(E_UnitState key, std::shared_ptr<State> newState) {
    if (!_stateSet.Contains(key)) {
        Log::Error("[SimpleFSM.CharacterStateMachine.RemapStateSet] There is no state to replace: {}", key);
        return;
    }
    Install(key, std::move(newState));
}

void CharacterStateMachine::Install(E_UnitState key, std::shared_ptr<State> state) {
    // The reference is taken before the move, which leaves the pointer empty. The set then owns
    // the state and keeps it alive for InitState.
    State& installed = *state;
    _stateSet.Set(key, std::move(state));
    InitState(installed, _hostUnit.Get(), _hostUnit.Get());
}

void CharacterStateMachine::ChangeState(E_UnitState key, Object* param) {
    if (_stateSet.IsEmpty()) {
        Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] _stateSet이 Null 입니다! 변경할 상태: {}, HostUnit:{}",
                   key, HostName());
    } else if (!_stateSet.Contains(key)) {
        Log::Error(
            "(임시에러) [SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}, "
            "HostUnit:{}",
            key, HostName());
    } else {
        // The unit stands in for a missing parameter, because BindHost in the states rejects null.
        SimpleStateMachine::ChangeState(key, param != nullptr ? param : _hostUnit.Get());
    }
}

void CharacterStateMachine::DoTimingEvent(int param) {
    // The cast also gives null when there is no current state, so an event that comes too early
    // ends in the same error line.
    if (const auto state = std::dynamic_pointer_cast<UnitState>(_currentState)) {
        state->TimingEvent(param);
    } else {
        Log::Error(
            "[SimpleFSM.CharacterStateMachine.InteractionTimingAction] 현재 State 가 CharacterSimpleState가 아닙니다. "
            "(상속받지 않은 SimpleState를 사용하고 있는지 확인 필요)");
    }
}

std::string_view CharacterStateMachine::HostName() const {
    // Empty without a host, so ChangeState can still write its error lines before Init.
    return _hostUnit ? _hostUnit->Name() : std::string_view();
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
