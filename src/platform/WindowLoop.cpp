/*
 * Turns SDL events into input and life-cycle calls, and paces the frames of the app. Each turn of
 * the loop drains the event queue, brings screen size and text input in line, runs one frame and
 * sleeps until the next is due. Drawing hangs on the application's draw event, to which the object
 * is subscribed for as long as it lives. Mouse and finger positions share one conversion, from
 * window fractions with y down to screen positions with y up.
 */
#include "platform/WindowLoop.h"

#include <array>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/Input.h"
#include "platform/ImageCodec.h"

namespace Platform {

using namespace Engine;

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Real fingers have ids from 0 up.
constexpr int MouseFinger = -1;
// Below `MouseFinger`, so F3 cannot press or lift the finger of the mouse or a real one.
constexpr std::array KeyFingers = {-2, -3, -4};
/// Off the screen, where they press nothing.
constexpr Vec2 KeyFingerPosition{-1.0f, -1.0f};

constexpr int MinimisedFrameRate = 10;
constexpr int FallbackFrameRate = 60;

int IdOf(const SDL_TouchFingerEvent& finger) {
    // Keeps the low 31 bits, so the id is never negative and cannot meet the ids above: -1 becomes
    // 2147483647.
    return static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
}

/// From fractions of the window, y down.
Vec2 ToScreen(Vec2 fraction) {
    // On a screen of 1080 by 1920, the fraction (0.25, 0.25) gives (270, 1440).
    return Vec2(fraction.x, 1.0f - fraction.y) * Vec2(Screen::Size());
}

void SetInBackground(bool inBackground) {
    if (inBackground) {
        Input::LoseFocus();
    }
    Application::SetPaused(Application::PauseReason::Background, inBackground);
}

}  // namespace

// `_window` is declared ahead of `_renderer`, so the context exists before the renderer makes its
// GL objects and outlives them.
WindowLoop::WindowLoop(const std::string& title) : _window(Window::Kind::OnScreen, title) {
    FollowWindowAndKeyboard();
    Application::OnDraw() += {this, &WindowLoop::Draw};
}

WindowLoop::~WindowLoop() {
    Application::OnDraw() -= {this, &WindowLoop::Draw};
}

void WindowLoop::Run() {
    auto lastStart = SteadyClock::now();
    auto due = lastStart;
    for (bool running = true; running;) {
        // Drains the queue, so a frame sees the input that came in since the last one.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        // After the events, so that a resize among them reaches the frame about to run.
        FollowWindowAndKeyboard();

        const auto start = SteadyClock::now();
        // `std::exchange` gives the previous start and stores the new one, so a time step runs
        // from start to start, sleep included.
        running = Application::RunFrame(Seconds(start - std::exchange(lastStart, start)).count());

        // Counting from when the frame was due keeps the rate exact, though every sleep is a little late.
        const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : FallbackFrameRate;
        const auto period = std::chrono::duration_cast<SteadyClock::duration>(
            Seconds(1.0 / (_window.IsMinimised() ? MinimisedFrameRate : target)));
        // `max` writes off lost time. At 60 frames a second, a frame due at 100 ms that starts at
        // 102 makes the next due at 116.7; one that starts at 150 makes it due at 150, with no
        // burst to catch up.
        due = std::max(due + period, start);
        std::this_thread::sleep_until(due);
    }
}

void WindowLoop::SaveScreenshot(const std::filesystem::path& file) {
    // Gathers anew, so the picture shows the scene as it stands and not the frame last drawn.
    _frame.Gather();
    ImageCodec::SavePng(_renderer.Capture(_frame), file);
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: Application::RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::PointerDown : Input::PointerUp;
                report(MouseFinger, FromMouse(event.button.x, event.button.y));
            }
            break;
        // Passed on with no button held as well, so moves also come for a finger that is not down.
        case SDL_MOUSEMOTION: Input::PointerMove(MouseFinger, FromMouse(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
            Input::PointerDown(IdOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERMOTION:
            Input::PointerMove(IdOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERUP: Input::PointerUp(IdOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y})); break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        default: break;
    }
}

void WindowLoop::HandleWindow(const SDL_Event& event) {
    // Losing the focus alone drops input without a pause, so a window that is still visible runs
    // on.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::LoseFocus();
    }
    // Reads the state on each window event instead of matching the minimise and restore events.
    SetInBackground(_window.IsMinimised());
}

void WindowLoop::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isDown = event.type == SDL_KEYDOWN;
    // A held F3 presses its fingers once: repeats fail this test and match no branch below.
    if (key == SDLK_F3 && event.key.repeat == 0) {
        for (const int finger : KeyFingers) {
            (isDown ? Input::PointerDown : Input::PointerUp)(finger, KeyFingerPosition);
        }
    } else if (isDown && key == SDLK_BACKSPACE) {
        // Repeats do count here, so a held key goes on sending presses.
        Input::PressKey(Input::Key::Backspace);
    } else if (isDown && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        Input::PressKey(Input::Key::Enter);
    } else if (isDown && key >= SDLK_a && key <= SDLK_z && !Input::WantsText()) {
        Input::TypeText(std::string(1, static_cast<char>(key)));  // Text events are off while no field is edited.
    }
}

Vec2 WindowLoop::FromMouse(int x, int y) const {
    // Half a unit more aims at the middle of the pixel: x = 0 in a window 400 wide gives 0.00125.
    // The divisor is `Size`, not `DrawableSize`, because the two differ on high-density displays.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(_window.Size()));
}

void WindowLoop::FollowWindowAndKeyboard() const {
    if (const glm::ivec2 size = _window.DrawableSize(); size != Screen::DisplaySize()) {
        Screen::SetDisplaySize(size.x, size.y);
    }
    // Acts only on a change, since starting text input can bring up an on-screen keyboard.
    if (const bool wantsText = Input::WantsText(); wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

void WindowLoop::Draw() {
    // Frames still run while minimised, but nothing is gathered or swapped.
    if (!_window.IsMinimised()) {
        _frame.Gather();
        _renderer.Present(_frame, Screen::DisplaySize());
        _window.SwapBuffers();
    }
}

}  // namespace Platform
