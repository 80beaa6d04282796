#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Platform {

/// A window with a current OpenGL ES 3 context. One at a time.
class Window {
public:
    enum class Kind {
        OnScreen,   ///< Resizable, portrait, and as tall as the desktop allows.
        OffScreen,  ///< Needs no display.
    };

    /// Throws `PlatformError` without a display or a usable graphics driver.
    Window(Kind kind, const std::string& title);

    /// In pixels.
    glm::ivec2 DrawableSize() const;
    /// In the units of the mouse.
    glm::ivec2 Size() const;
    bool IsMinimised() const;
    void SwapBuffers() const;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Platform
