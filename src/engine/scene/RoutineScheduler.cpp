/*
 * Holds each started routine in a slot, steps it when its phase comes round, and ends it on
 * completion, exception or stop. `_startOrder` gives the order of resumption, while slot indices
 * chained through `nextOfOwner` let all routines of one owner be stopped together. Stopped slots
 * stay in place until the end of a Normal pass, so a pass can go by index while routines start and
 * stop others.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

namespace Engine {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler& scheduler = *new RoutineScheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<int>(_slots.size()));
        _slots.emplace_back();
    }
    const int index = _freeSlots.back();
    _freeSlots.pop_back();
    // A new serial makes older handles to a reused slot stale; serials begin at 1, so 0 marks a
    // handle that names nothing.
    _slots[index] = {.routine = std::move(routine),
                     .owner = &owner,
                     .serial = ++_lastSerial,
                     .nextOfOwner = std::exchange(owner._firstRoutine, index)};
    _startOrder.push_back(index);

    RoutineHandle handle;
    handle._slot = index;
    handle._serial = _lastSerial;
    Step(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle._serial != 0 && _slots[handle._slot].serial == handle._serial && !_slots[handle._slot].stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) {
        Stop(static_cast<int>(handle._slot));
    }
}

void RoutineScheduler::StopAllOf(Component& owner) {
    while (owner._firstRoutine >= 0) {
        Stop(owner._firstRoutine);
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    const std::size_t startedBefore = _startOrder.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        const Slot& slot = _slots[_startOrder[i]];
        // A routine started in frame 7 has already been stepped there, so its next Normal step
        // comes in frame 8; the other phases may resume it more than once a frame.
        const bool isDue = phase != RoutinePhase::Normal || slot.lastFrame != Time::FrameCount();
        if (!slot.stopped && slot.phase == phase && isDue) {
            Step(_startOrder[i]);
        }
    }
    if (phase == RoutinePhase::Normal) {
        RecycleStopped();
    }
}

void RoutineScheduler::Step(int index) {
    Slot& slot = _slots[index];
    // Steps nest when a routine starts another, so the outer flag is put back afterwards.
    const bool* outerStopped = std::exchange(Routine::_stopped, &slot.stopped);
    slot.stepping = true;
    slot.lastFrame = Time::FrameCount();
    bool goesOn = false;
    try {
        goesOn = slot.routine.Step();
    } catch (...) {
        slot.owner->ReportException();
    }
    slot.stepping = false;
    Routine::_stopped = outerStopped;

    if (goesOn && !slot.stopped) {
        slot.phase = slot.routine.Phase();
    } else {
        // This also releases the frame of a routine stopped during its own step, which the earlier
        // `Stop` had to leave alone.
        Stop(index);
    }
}

void RoutineScheduler::Stop(int index) {
    Slot& slot = _slots[index];
    if (!std::exchange(slot.stopped, true)) {
        int* link = &slot.owner->_firstRoutine;
        while (*link != index) {
            link = &_slots[*link].nextOfOwner;
        }
        *link = slot.nextOfOwner;
    }
    if (!slot.stepping) {
        slot.routine = Routine();
    }
}

void RoutineScheduler::RecycleStopped() {
    std::erase_if(_startOrder, [this](int index) {
        if (_slots[index].stopped) {
            _freeSlots.push_back(index);
        }
        return _slots[index].stopped;
    });
}

}  // namespace Engine
