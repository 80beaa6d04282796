#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// Keeps the routines that were started on components and resumes them in the order of their starts.
/// Internal to the engine.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAllOf(Component& owner);

    void Resume(RoutinePhase phase);

private:
    struct Slot {
        Routine routine;
        Component* owner = nullptr;
        std::uint64_t serial = 0;
        int nextOfOwner = -1;
        int lastFrame = 0;
        RoutinePhase phase = RoutinePhase::Normal;
        bool stopped = false;
        bool stepping = false;  ///< Its frame is on the call stack and must outlast a stop.
    };

    void Step(int index);
    void Stop(int index);
    void RecycleStopped();

    std::deque<Slot> _slots;  ///< A deque, since a step holds its slot while other routines start.
    std::vector<int> _startOrder;
    std::vector<int> _freeSlots;
    std::uint64_t _lastSerial = 0;
};

}  // namespace Engine
