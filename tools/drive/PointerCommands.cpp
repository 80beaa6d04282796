#include "drive/Session.h"
#include "drive/Widgets.h"
#include "engine/ui/Input.h"

namespace Zentoria::Drive {

namespace {

void Tap(Session& session, const Arguments& arguments, Json&) {
    session.Tap(arguments.Count() == 1 ? Widgets::PressPointOf(arguments.Word(0)) : arguments.Point(0));
}

void Press(Session& session, const Arguments& arguments, Json&) {
    session.Press(arguments.Point(0));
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
    Input::TypeText(arguments.Text());
    session.RunFrames();
}

constexpr Command Commands[] = {
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"press", "X Y", 2, 2, Press},
    {"move", "X Y", 2, 2, Move},
    {"release", "", 0, 0, Release},
    {"type", "TEXT", 1, Command::AnyNumber, Type},
};

}  // namespace

std::span<const Command> PointerCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
