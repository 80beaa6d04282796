#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// The frame loop and the app's life cycle. A host (the window, the driver, a test) calls `RunFrame` until it gives
/// false.
class Application {
public:
    struct Identity {
        std::string productName;
        std::string identifier;
        std::string version;
    };

    /// Who keeps the app paused; it runs while nobody does.
    enum class PauseReason {
        Background,  ///< Minimised, or sent to the background.
        Overlay,     ///< Something that stands for another app is in front.
    };

    /// Set by the content before the first frame.
    static Identity& Info();

    /// Runs one frame that stands for `elapsed` seconds. False once the app has quit.
    static bool RunFrame(double elapsed);

    /// Fires at the drawing step of every frame, paused ones too. A host with a screen draws here.
    static Event<>& OnDraw();
    /// Fires in every paused frame, so that an overlay can go on by the real clock.
    static Event<>& OnPausedFrame();

    /// Frames per second that the host must not exceed.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Takes effect at once between frames, otherwise at the end of the frame.
    static void SetPaused(PauseReason reason, bool paused);
    static bool IsPaused() { return _paused; }

    /// Quits at the end of the frame.
    static void RequestQuit() { _quitRequested = true; }
    /// Quits now, between frames: `OnQuit`, then the settings and files are written, then everything is destroyed.
    static void Quit();
    static bool HasQuit() { return _hasQuit; }

private:
    static void RunPhases();
    static void RunPausedPhases();
    static void ApplyPause();

    static inline int _targetFrameRate = 60;
    static inline unsigned _pauseReasons = 0;
    static inline bool _paused = false;
    static inline bool _inFrame = false;
    static inline bool _quitRequested = false;
    static inline bool _hasQuit = false;
};

}  // namespace Engine
