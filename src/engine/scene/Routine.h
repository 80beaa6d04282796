#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

/// The points of a frame at which routines are resumed.
enum class RoutinePhase : std::uint8_t { Normal, FixedStep, EndOfFrame };

/// A coroutine that waits across frames. It does nothing until it is started on a component
/// (`Component::StartRoutine`), awaited by another routine, or stepped by hand.
///
///     Routine Door::Co_Open(float delay) {
///         co_await WaitSeconds(delay);
///         co_await WaitUntil([this] { return _isClear; });
///         co_await Co_Swing();  // Starts at once; this routine goes on in the step in which that one ends.
///         co_await NextFrame();
///     }
///
/// Take parameters by value, and never write a routine as a capturing lambda. g++ 12 destroys some temporaries of a
/// `co_await` expression twice: name any that owns something (a string, a lambda holding a `shared_ptr`) first.
// The coroutine machinery calls the members of promises and awaiters on an object, so none is made static.
// NOLINTBEGIN(readability-convert-member-functions-to-static)
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        // Frames are recycled, so that starting a routine does not allocate once the game is warm.
        static void* operator new(std::size_t size);  // NOLINT(misc-new-delete-overloads): the sized one below
        static void operator delete(void* frame, std::size_t size);

        // What it waits for: a child, a condition, or just its phase.
        Routine* child = nullptr;
        bool (*isOver)(void* wait) = nullptr;
        void* wait = nullptr;
        RoutinePhase phase = RoutinePhase::Normal;

        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for an empty routine.
    explicit operator bool() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    /// Runs up to the next wait, if the present one is over. True while there is more to do.
    /// An exception in the routine ends it and comes out here.
    bool Step();

    /// The phase in which its present wait can end.
    RoutinePhase Phase() const;

    bool await_ready() const { return IsDone(); }
    bool await_suspend(Handle parent);
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    /// Raised when the started routine that is being stepped has been stopped from within.
    static inline const bool* _stopped = nullptr;

    Handle _handle;
};

/// Names one started routine. It stays harmless when that has ended, and never comes to name another.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

template <RoutinePhase Phase>
struct PhaseWait {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().phase = Phase; }
    void await_resume() const {}
};

using NextFrame = PhaseWait<RoutinePhase::Normal>;
/// Ends after the next physics step.
using NextFixedStep = PhaseWait<RoutinePhase::FixedStep>;
/// Ends after this frame has been drawn.
using EndOfFrame = PhaseWait<RoutinePhase::EndOfFrame>;

/// Ends at the first step at which the condition holds; it is tested at once, then once a frame.
template <class Condition>
class WaitUntil {
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}

    bool await_ready() { return _condition(); }
    void await_suspend(Routine::Handle routine) {
        routine.promise().wait = this;
        routine.promise().isOver = [](void* self) { return static_cast<WaitUntil*>(self)->await_ready(); };
    }
    void await_resume() const {}

private:
    Condition _condition;
};

/// Ends in the first frame at or past the time, and never in the step that began it.
class WaitSeconds {
public:
    explicit WaitSeconds(double seconds, Clock clock = Clock::Scaled) : _seconds(seconds), _clock(clock) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    double _seconds;
    double _end = 0.0;
    Clock _clock;
};
// NOLINTEND(readability-convert-member-functions-to-static)

}  // namespace Engine
