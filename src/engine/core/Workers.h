#pragma once

#include <functional>
#include <stop_token>

/// Background threads that end with the app. A job must return promptly once its token is stopped.
namespace Engine::Workers {

using Job = std::function<void(std::stop_token stop)>;

/// Runs the job on a thread of its own; an exception in it is logged. Any thread may call.
void Start(Job job);

/// Stops every job and waits for it. The engine calls it at quit, before anything is destroyed.
void StopAll();

/// Sleeps real seconds. False, at once, when the token is stopped.
bool Sleep(const std::stop_token& stop, double seconds);

}  // namespace Engine::Workers
