/*
 * Drives the app frame by frame and guards the moments when it may pause or quit. A running frame
 * advances the clock and the whole scene, while a paused one handles input, layout and drawing.
 * Pause and quit requests made during a frame only leave a mark, which `RunFrame` acts on once the
 * phases are over, pause before quit.
 */
#include "engine/scene/Application.h"

#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Workers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Input.h"
#include "engine/ui/Interface.h"

namespace Engine {

namespace {

// An exception from a handler is logged here, so the remaining phases of the frame still run.
void Fire(const Event<>& event, std::string_view name) {
    try {
        event();
    } catch (...) {
        Log::CurrentException(name);
    }
}

void WriteToDisk() {
    Settings::Flush();
    Files::Sync();
}

}  // namespace

Application::Identity& Application::Info() {
    static Identity identity;
    return identity;
}

Event<>& Application::OnDraw() {
    static Event<> event;
    return event;
}

Event<>& Application::OnPausedFrame() {
    static Event<> event;
    return event;
}

bool Application::RunFrame(double elapsed) {
    if (_hasQuit) {
        return false;
    }
    // While this is set, `SetPaused` only records its reason and `Quit` turns into a request, so
    // no phase sees the scene paused or torn down under it.
    _inFrame = true;
    if (_paused) {
        Time::PassPaused(elapsed);
        RunPausedPhases();
    } else {
        Time::BeginFrame(elapsed);
        RunPhases();
    }
    _inFrame = false;

    ApplyPause();
    if (_quitRequested) {
        Quit();
    }
    return !_hasQuit;
}

void Application::RunPhases() {
    SceneGraph& graph = SceneGraph::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    // Loading comes before the starts, so components that become active with the new scene can
    // start and update in this same frame.
    graph.LoadPendingScene();
    graph.RunStarts();

    // 2. Agents move.
    NavAgent::StepAll(Time::Delta());

    // 3. The physics step and its trigger events.
    Physics::Step(Time::Delta());

    routines.Resume(RoutinePhase::FixedStep);

    Input::Dispatch();
    graph.RunUpdates();
    routines.Resume(RoutinePhase::Normal);

    // 7. Animators and their events, then particles.
    Animator::AdvanceAll();
    ParticleSystem::AdvanceAll();

    graph.RunLateUpdates();

    Interface::UpdateLayout();

    Fire(OnDraw(), "Application::OnDraw");
    routines.Resume(RoutinePhase::EndOfFrame);
    // Destruction comes last: whatever was doomed earlier in the frame can still be reached by
    // late updates, drawing and end-of-frame routines.
    graph.DestroyDoomed();
}

void Application::RunPausedPhases() {
    Input::Dispatch();
    Fire(OnPausedFrame(), "Application::OnPausedFrame");
    Interface::UpdateLayout();
    Fire(OnDraw(), "Application::OnDraw");
}

void Application::SetPaused(PauseReason reason, bool paused) {
    // One bit per reason: Background is 1 and Overlay is 2. With both set the mask is 3; clearing
    // Background leaves 2, and the app stays paused.
    const unsigned bit = 1u << static_cast<unsigned>(reason);
    _pauseReasons = paused ? _pauseReasons | bit : _pauseReasons & ~bit;
    if (!_inFrame) {
        ApplyPause();
    }
}

void Application::ApplyPause() {
    // A callback may itself change the reasons, so this repeats until the state agrees with them.
    while (_paused != (_pauseReasons != 0) && !_hasQuit) {
        _paused = !_paused;
        _inFrame = true;  // What the callbacks ask for waits until all of them have run.
        for (Component* component : SceneGraph::ActiveComponents()) {
            component->Call(&Component::OnPause, _paused);
        }
        _inFrame = false;
        if (_paused) {
            WriteToDisk();
        }
    }
}

void Application::Quit() {
    if (_inFrame) {
        RequestQuit();
        return;
    }
    // Marked before the callbacks, so a `Quit` called from `OnQuit` returns here.
    if (std::exchange(_hasQuit, true)) {
        return;
    }
    for (Component* component : SceneGraph::ActiveComponents()) {
        component->Call(&Component::OnQuit);
    }
    Workers::StopAll();
    WriteToDisk();
    SceneGraph::Get().DestroyAll();
    // Writes again, for settings or files changed while the scene was being destroyed.
    WriteToDisk();
}

}  // namespace Engine
