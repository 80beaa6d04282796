/*
 * Opens the game's one window with an OpenGL ES 3 context, or a hidden one for runs without a
 * display. `VideoSystem` starts SDL's video part first, since window and context depend on it, and
 * shuts SDL down again. Each step that fails throws a `PlatformError`. The remaining methods ask
 * SDL afresh on each call and keep no state of their own.
 */
#include "platform/Window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/PlatformError.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace Platform {

namespace {

constexpr glm::ivec2 PreferredSize{720, 1280};
constexpr glm::ivec2 MinimumSize{180, 320};
/// Leaves room for the title bar.
constexpr float DesktopShare = 0.92f;

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return PreferredSize;
    }
    // A desktop 1080 high gives 993, and a width of 993 * 720 / 1280 = 558. Multiplying before
    // dividing matters, as 720 / 1280 alone is 0 in whole numbers. From 1440 the height is held at
    // 1280.
    const int height = std::clamp(Engine::Math::Truncate(static_cast<float>(desktop.h) * DesktopShare), MinimumSize.y,
                                  PreferredSize.y);
    return {height * PreferredSize.x / PreferredSize.y, height};
}

/// Without a display SDL settles for a driver that shows nothing, where the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint or environment variable was asked for and is let through, as is the
    // one set for `Kind::OffScreen`.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps what it sets up until it is unloaded, and then never hands it back. Kept loaded to the
/// end, it can still reach all of that, so the leak checker of a sanitizer build reports only the game's leaks.
void KeepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("/dri/") != std::string_view::npos || name.find("libEGL") != std::string_view::npos) {
                // `RTLD_NOLOAD` loads nothing new; it only adds the no-unload mark to a library
                // that is already there.
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
#endif

}  // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::OffScreen) {
        // The hints must be in place before the video part starts, which is when the driver is
        // chosen. This priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw PlatformError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    if (FellBackToNoDisplay()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw PlatformError("There is no display to open a window on: start the game from an X11 or Wayland desktop");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(Kind kind, const std::string& title)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = kind == Kind::OnScreen ? SizeForDesktop() : MinimumSize;
    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    // Covers both failures, since without a window the context was never tried and is still null.
    if (!_context) {
        throw PlatformError(fmt::format(
            "OpenGL ES 3 is not available (are libgles2 and libgl1-mesa-dri installed?): {}", SDL_GetError()));
    }
#ifdef __SANITIZE_ADDRESS__
    // Only now, because the driver is loaded while the context is created.
    KeepGraphicsDriverLoaded();
#endif
    SDL_SetWindowMinimumSize(_window.get(), MinimumSize.x, MinimumSize.y);
    // Ties each swap to the screen's refresh.
    SDL_GL_SetSwapInterval(1);
}

// In pixels, which on a dense screen can be more than the window units of `Size`. Neither ever
// gives less than 1 a side, so dividing by them works.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SwapBuffers() const {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Platform
