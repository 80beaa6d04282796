#pragma once

#include <memory>
#include <utility>

#include "foundation/flow/SimpleState.h"

namespace Quillfen::Util::SimpleFSM {

/// A fixed set of states under the keys of the enumeration `T`, at most one of them current.
///
///     _machine.Init({{E_State::Idle, std::make_shared<State_Idle>()}, ...}, this, this);
///     _machine.ChangeState(E_State::Idle);
///     _machine.Update();  // Once a frame.
///
/// A change to the current key finishes and restarts that state. A change asked for inside a hook runs at once,
/// nested. A hook may release the machine.
template <class T>
class SimpleStateMachine : public Object {
public:
    using State = SimpleState<T>;
    using StateSet = OrderedMap<T, std::shared_ptr<State>>;

    virtual State* CurrentState() const { return _currentState.get(); }
    /// The value 0 while no state is current.
    virtual T CurrentStateKey() const { return _currentState ? _currentState->StateKey() : T{}; }

    /// Releases the former set and initialises this one. It enters no state.
    virtual void Init(StateSet stateSet, Component* coroutineOwner, Object* initParam) {
        Release();
        if (stateSet.IsEmpty()) {
            Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (coroutineOwner == nullptr) {
            Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 "
                "수 "
                "있습니다.");
            return;
        }
        _stateSet = stateSet;
        for (const auto& [key, state] : stateSet) {
            if (state) {
                InitState(*state, coroutineOwner, initParam);
            }
        }
    }

    virtual void Update() {
        if (const std::shared_ptr<State> current = _currentState) {
            current->Update();
        }
    }

    /// Drops the set. The current state is not finished.
    virtual void Release() {
        _currentState = nullptr;
        const StateSet released = std::exchange(_stateSet, {});
        for (const auto& [key, state] : released) {
            if (state) {
                state->Release();
            }
        }
    }

    virtual void ChangeState(T key, Object* param = nullptr) {
        const std::shared_ptr<State> next = FindState(key);
        if (!next) {
            return;
        }
        T previousKey{};
        if (const std::shared_ptr<State> previous = _currentState) {
            previousKey = previous->StateKey();
            previous->Finish(next->StateKey());
        }
        _currentState = next;
        next->Start(previousKey, param);
    }

protected:
    /// For a subclass that adds or replaces an entry of `_stateSet` after `Init`.
    void InitState(State& state, Component* coroutineOwner, Object* initParam) {
        state.Init(coroutineOwner, {this, &SimpleStateMachine::ChangeState}, initParam);
    }

    StateSet _stateSet;
    std::shared_ptr<State> _currentState;

private:
    std::shared_ptr<State> FindState(T key) const {
        const std::shared_ptr<State>* entry = _stateSet.Find(key);
        if (_stateSet.IsEmpty()) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
        } else if (entry == nullptr) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}",
                       KeyText(key));
        } else if (!*entry) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: {}",
                       KeyText(key));
        }
        return entry != nullptr ? *entry : nullptr;
    }

    static std::string KeyText(T key) {
        if constexpr (Enum::Described<T>) {
            return Enum::ToString(key);
        } else {
            return std::to_string(Enum::ToInt(key));
        }
    }
};

}  // namespace Quillfen::Util::SimpleFSM
