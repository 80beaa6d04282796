/*
 * Drives a coroutine one wait at a time and recycles the memory of its frame. `Step` tests the
 * wait recorded in the promise and resumes the body only when that is over; the next await then
 * records the next wait. A nested routine is stepped through its parent, so only the outermost one
 * needs a caller.
 */
#include "engine/scene/Routine.h"

#include <array>

#include "engine/scene/RoutineScheduler.h"

namespace Engine {

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t SizeClassCount = 0;  // Recycling would hide stale frames from the sanitizer.
#else
constexpr std::size_t SizeClassCount = 16;
#endif
constexpr std::size_t SizeClassStep = 64;

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, SizeClassCount> freeFrames{};

}  // namespace

// NOLINTNEXTLINE(misc-new-delete-overloads): the sized delete is declared beside it.
void* Routine::promise_type::operator new(std::size_t size) {
    // Blocks are sized to the top of their class: 130 bytes give class 2, whose blocks have 192,
    // enough for any size in it. The delete below must compute the same class.
    const std::size_t sizeClass = size / SizeClassStep;
    if (sizeClass < freeFrames.size() && freeFrames[sizeClass] != nullptr) {
        return std::exchange(freeFrames[sizeClass], freeFrames[sizeClass]->next);
    }
    return ::operator new((sizeClass + 1) * SizeClassStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t sizeClass = size / SizeClassStep;
    if (sizeClass < freeFrames.size()) {
        freeFrames[sizeClass] = new (frame) FreeFrame{freeFrames[sizeClass]};
    } else {
        ::operator delete(frame);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, when both objects already hold their new handles;
    // self-assignment keeps the handle.
    const Routine previous(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::Step() {
    if (IsDone()) {
        return false;
    }
    // The body may move this object (a vector of routines grows), but never its frame.
    const Handle handle = _handle;
    promise_type& promise = handle.promise();
    if (promise.child != nullptr) {
        // A child's exception ends this routine as well: its frame is destroyed without being
        // resumed.
        try {
            if (promise.child->Step() || (_stopped != nullptr && *_stopped)) {
                return true;
            }
        } catch (...) {
            *this = Routine();
            throw;
        }
    } else if (promise.isOver != nullptr && !promise.isOver(promise.wait)) {
        return true;
    }

    // Cleared before resuming, as the body records its next wait during `resume`.
    promise.child = nullptr;
    promise.isOver = nullptr;
    promise.phase = RoutinePhase::Normal;
    handle.resume();
    if (promise.exception) {
        std::rethrow_exception(std::exchange(promise.exception, nullptr));
    }
    return !handle.done();
}

RoutinePhase Routine::Phase() const {
    if (IsDone()) {
        return RoutinePhase::Normal;
    }
    const promise_type& promise = _handle.promise();
    return promise.child != nullptr ? promise.child->Phase() : promise.phase;
}

bool Routine::await_suspend(Handle parent) {
    // The child runs to its first wait here; if it finishes, false lets the parent go on at once.
    // After a stop the parent stays suspended even if the child has finished.
    const bool parentWaits = Step() || (_stopped != nullptr && *_stopped);
    if (parentWaits) {
        parent.promise().child = this;
    }
    return parentWaits;
}

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::Get().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    RoutineScheduler::Get().Stop(*this);
}

void WaitSeconds::await_suspend(Routine::Handle routine) {
    // Time counts from the await, not from construction: awaited at 10.0 for 2.5 seconds, it ends
    // at the first step at 12.5 or later.
    _end = Time::Now(_clock) + _seconds;
    routine.promise().wait = this;
    routine.promise().isOver = [](void* self) {
        const auto* wait = static_cast<const WaitSeconds*>(self);
        return !(Time::Now(wait->_clock) < wait->_end);
    };
}

}  // namespace Engine
