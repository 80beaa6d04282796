#pragma once

#include <filesystem>

#include "engine/render/RenderFrame.h"
#include "platform/Window.h"
#include "platform/gl/GlRenderer.h"

union SDL_Event;

namespace Platform {

/// Runs the app in a window: feeds it fingers, keys and life-cycle events, draws it and caps its frame rate.
/// The mouse is a finger, F3 is three fingers at once, and SIGINT and SIGTERM quit as closing the window does.
class WindowLoop {
public:
    /// Throws `PlatformError`.
    explicit WindowLoop(const std::string& title);
    ~WindowLoop();

    /// Returns when the app has quit.
    void Run();
    /// Writes the present frame as a PNG file. Throws `PlatformError`.
    void SaveScreenshot(const std::filesystem::path& file);
    /// What the camera sees now.
    Engine::Bitmap Photograph(const Engine::Camera& camera) { return _renderer.Capture(_frame.GatherOnly(camera), {}); }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    static void HandleKey(const SDL_Event& event);
    Engine::Vec2 FromMouse(int x, int y) const;
    void FollowWindowAndKeyboard() const;
    void Draw();

    Window _window;
    GlRenderer _renderer;
    Engine::RenderFrame _frame;
};

}  // namespace Platform
