/*
 * Commands that act as the player's finger and keyboard: tapping, pressing, moving, releasing,
 * typing, and walking to a named object. Most pass straight to the session; walking steers a
 * walker step by step until it arrives, gives up or runs out of time.
 */
#include <array>

#include "drive/Session.h"
#include "drive/Walker.h"
#include "drive/Widgets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Drive {

namespace {

/// Where a NAME or an X Y points.
Vec2 Target(const Arguments& arguments) {
    // One word is taken as a name, so a name with blanks has to be quoted.
    return arguments.Count() == 1 ? Widgets::PressPointOf(arguments.Word(0)) : arguments.Point(0);
}

void Tap(Session& session, const Arguments& arguments, Json&) {
    session.Tap(Target(arguments));
}

void Press(Session& session, const Arguments& arguments, Json&) {
    session.Press(Target(arguments));
}

void Move(Session& session, const Arguments& arguments, Json&) {
    session.Move(arguments.Point(0));
}

void Release(Session& session, const Arguments&, Json&) {
    session.Release();
}

void Type(Session& session, const Arguments& arguments, Json&) {
    if (!Input::WantsText()) {
        throw CommandError("no input field is being edited");
    }
    // Takes the text as written, so blanks and quotes within it are typed too.
    Input::TypeText(arguments.Text());
    session.RunFrames();
}

/// A tree or a house counts as reached when he stands against it.
void Walk(Session& session, const Arguments& arguments, Json&) {
    constexpr float reach = 0.3f;
    constexpr float solidReach = 3.0f;
    constexpr double maxSeconds = 300.0;

    const Ref<Node> target = Scenes::FindNode(arguments.Word(0));
    if (!target) {
        throw CommandError("there is no object named \"{}\"", arguments.Word(0));
    }
    Walker walker(session);
    Vec3 goal = target->Position();
    auto progress = Walker::Progress::Walking;
    // The limit is in the session's seconds. When it runs out, the progress is still `Walking`,
    // which is reported below as being stuck.
    for (const double end = session.Seconds() + maxSeconds;
         progress == Walker::Progress::Walking && session.Seconds() < end;) {
        // The target may vanish on the way, and its last known position then remains the goal.
        goal = target ? target->Position() : goal;
        progress = walker.StepToward(goal, reach);
    }
    // Stopped before the outcome is judged, so that the errors below do not leave him walking.
    walker.Stop();

    const Vec3 at = Player::Existing()->Position();
    // Height is ignored, so an object's raised origin does not count as distance.
    const float left = Math::Length(Math::Flat(goal - at));
    if (progress == Walker::Progress::Covered) {
        throw CommandError("the joystick is covered");
    }
    // A way that ends 2.5 from the goal is a success, and one that ends 3.5 from it is an error.
    if (progress != Walker::Progress::Arrived && (progress != Walker::Progress::NoWay || left > solidReach)) {
        throw CommandError("{} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} from \"{}\"",
                           progress == Walker::Progress::NoWay ? "the way ends" : "he is stuck", at.x, at.y, at.z, left,
                           arguments.Word(0));
    }
}

constexpr auto Commands = std::to_array<Command>({
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"press", "NAME | X Y", 1, 2, Press},
    {"move", "X Y", 2, 2, Move},
    {"release", "", 0, 0, Release},
    {"walk", "NAME", 1, 1, Walk},
    {"type", "TEXT", 1, Command::AnyNumber, Type},
});

}  // namespace

std::span<const Command> PointerCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
