#pragma once

#include "foundation/Quillfen.h"

/// What the toolkit needs of the app that it runs in. The app sets both as it starts.
namespace Quillfen::Util::Host {

/// The component that carries the routines which outlive views and scenes.
void SetRoutineHost(Component* host);
/// Without a routine host this logs an error and does nothing.
RoutineHandle StartRoutine(Routine routine);

/// Whether this is a developer build.
bool IsDev();
void SetDev(bool isDev);

}  // namespace Quillfen::Util::Host
