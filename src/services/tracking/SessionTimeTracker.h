#pragma once

#include "engine/core/DateTime.h"

/// Counts sessions and play time, a second at a time, and keeps them in a file. Any thread may call the getters; before
/// `Initialize` they throw `std::logic_error`.
namespace Quillfen::Core::SessionTimeTracker {

/// Starts a session, once.
void Initialize();
void Pause();
void Resume();
/// Stops counting for good and saves.
void Quit();

/// Sessions started since the app was first opened today.
int GetSessionCount();
double GetTotalPlayTimeSeconds();
double GetUserTotalPlayTimeSeconds();
/// Of the current session.
double GetElapsedTimeSeconds();
double GetTodayPlayTimeSeconds();
Engine::DateTime GetSessionStartTimeDateTime();

}  // namespace Quillfen::Core::SessionTimeTracker
