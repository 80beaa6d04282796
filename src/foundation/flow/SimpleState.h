#pragma once

#include <memory>
#include <utility>

#include "foundation/Quillfen.h"

namespace Quillfen::Util::SimpleFSM {

/// One state of a `SimpleStateMachine`, made with `std::make_shared`. Subclasses do their work in the hooks.
/// A parameter is any engine object, as a rule the machine's owner: test it with `dynamic_cast`.
template <class T>
class SimpleState : public Object, public std::enable_shared_from_this<SimpleState<T>> {
public:
    using ChangeCallback = Callback<T, Object*>;

    virtual T StateKey() const = 0;

    // Called by the machine.

    /// Releases first, also the first time.
    void Init(Component* coroutineOwner, ChangeCallback onChangeState, Object* initParam) {
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }
    void Release() {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        _Release();
    }
    void Start(T preStateKey, Object* startParam) { _Start(preStateKey, startParam); }
    void Finish(T nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    virtual void _Init(Object* /*initParam*/) {}
    virtual void _Release() {}
    virtual void _Start(T /*preStateKey*/, Object* /*startParam*/) {}
    virtual void _Finish(T /*nextStateKey*/) {}
    virtual void _Update() {}

    /// Asks the machine for a change, which happens inside this call. Does nothing once released.
    void ChangeState(T key, Object* param = nullptr) { _onChangeState(key, param); }

    /// Runs the routine on the machine's owner. The state lives at least as long as the routine, released or not.
    RoutineHandle StartCoroutine(Routine func) {
        if (!_coroutineOwner) {
            Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        return _coroutineOwner->StartRoutine(Co_Holding(this->weak_from_this().lock(), std::move(func)));
    }

    /// Stops the routine in `target` and starts `func`, which may be empty, in its place.
    void SwapCoroutine(RoutineHandle& target, Routine func) {
        if (!_coroutineOwner) {
            Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        target.Stop();
        target = func ? StartCoroutine(std::move(func)) : RoutineHandle();
    }

    void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
    void ReleaseCoroutine(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }

    Ref<Component> _coroutineOwner;

private:
    static Routine Co_Holding([[maybe_unused]] std::shared_ptr<SimpleState> state, Routine routine) {
        // As a local it is destroyed before the state that its own locals may refer to.
        Routine running = std::move(routine);
        co_await running;
    }

    ChangeCallback _onChangeState;
};

}  // namespace Quillfen::Util::SimpleFSM
