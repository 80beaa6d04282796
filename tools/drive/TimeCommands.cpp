/*
 * Offers the commands that deal with time: running until loading is over, running for a span,
 * pausing and resuming, and moving the wall clock. Each handler turns its arguments into calls on
 * the session or the application, and the table at the end ties it to its name and usage text.
 */
#include <array>

#include "app/Loader.h"
#include "drive/Session.h"
#include "engine/scene/Application.h"
#include "engine/ui/Input.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Drive {

namespace {

constexpr double MaxLoadingSeconds = 120.0;

/// With "stage", only until the stage has loaded: the game then plays on behind the loading screen.
void Ready(Session& session, const Arguments& arguments, Json&) {
    // The one word allowed is "stage". Without it the loader itself has to be done, which comes
    // later than the stage.
    const bool isStageEnough = arguments.Count() == 1;
    if (isStageEnough && arguments.Word(0) != "stage") {
        throw CommandError("usage: ready [stage]");
    }
    if (!session.RunUntil(isStageEnough ? GameStarter::LoadFinished : Quillfen::Core::Loader::IsDone,
                          MaxLoadingSeconds)) {
        throw CommandError("the game is still loading after {} seconds", MaxLoadingSeconds);
    }
}

void Wait(Session& session, const Arguments& arguments, Json&) {
    session.RunSeconds(arguments.Seconds(0));
}

void Pause(Session& session, const Arguments&, Json&) {
    Input::LoseFocus();
    Application::SetPaused(Application::PauseReason::Background, true);
    // A press that is still held is let go, so that none lasts across the pause.
    if (session.IsPressing()) {
        session.Release();
    }
}

void Resume(Session&, const Arguments&, Json&) {
    // Clears the same reason that `Pause` set. A press released there is not put down again.
    Application::SetPaused(Application::PauseReason::Background, false);
}

void MoveClock(Session& session, const Arguments& arguments, Json&) {
    session.MoveWallClock(arguments.Number(0));
}

constexpr auto Commands = std::to_array<Command>({
    {"ready", "[stage]", 0, 1, Ready},
    {"wait", "SECONDS", 1, 1, Wait},
    {"pause", "", 0, 0, Pause},
    {"resume", "", 0, 0, Resume},
    {"clock", "SECONDS", 1, 1, MoveClock},
});

}  // namespace

std::span<const Command> TimeCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
