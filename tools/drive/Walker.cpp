/*
 * Steers the hunter by holding and dragging the on-screen joystick. Each `StepToward` asks for a
 * fresh path, picks the first corner that is not yet underfoot and hands its direction to `Steer`,
 * which puts the thumb down if need be. `_thumbOrigin` ties the steps together: while it is empty,
 * the watch for a standstill starts anew. Arriving does not lift the thumb, so whoever is done
 * walking has to call `Stop`.
 */
#include "drive/Walker.h"

#include <algorithm>

#include "drive/Session.h"
#include "drive/Widgets.h"
#include "engine/core/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/player/Player.h"
#include "world/characters/player/PlayerJoypad.h"

namespace Zentoria::Drive {

namespace {

constexpr float CornerRadius = 0.2f;  ///< More than he covers in a frame.
constexpr float LandmarkSpacing = 0.5f;
constexpr double PatienceSeconds = 6.0;  ///< Longer than any pose that takes the control away.
constexpr float FullDeflection = 0.17f;  ///< Of the screen's shorter side.

float LevelDistance(Vec3 a, Vec3 b) {
    return Math::Length(Math::Flat(a - b));
}

/// Low on the screen if that is free, which keeps the joystick off the hunter in pictures.
std::optional<Vec2> FindThumbPlace() {
    const auto* joypad = Scenes::FindFirst<PlayerJoypad>();
    if (joypad == nullptr) {
        return std::nullopt;
    }
    const Vec2 low = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
    return Interface::PressReceiverAt(low) == &joypad->GetNode() ? low : Widgets::PressPoint(joypad->GetNode());
}

}  // namespace

Walker::Progress Walker::StepToward(Vec3 goal, float reach) {
    const Player* hunter = Player::Existing();
    if (hunter == nullptr) {
        throw CommandError("there is no hunter yet");
    }
    const Vec3 position = hunter->Position();
    if (LevelDistance(position, goal) <= reach) {
        return Progress::Arrived;
    }
    // On a short cut he is neither steered nor checked for being stuck; the frames just run.
    if (hunter->UsingShortCut()) {
        _session.RunFrames();
        return Progress::Walking;
    }

    NavMesh::FindPath(position, goal, _corners);
    // Corners within 0.2 of him, such as a path's start at his own feet, give no useful direction
    // and are skipped. If none is left, he is as near as he can get and the goal is still out of
    // reach.
    const auto next = std::ranges::find_if(
        _corners, [position](Vec3 corner) { return LevelDistance(position, corner) > CornerRadius; });
    if (next == _corners.end()) {
        return Progress::NoWay;
    }
    if (IsStuck(position)) {
        return Progress::Stuck;
    }
    return Steer(*next - position) ? Progress::Walking : Progress::Covered;
}

bool Walker::IsStuck(Vec3 position) {
    // With the thumb up, the landmark is set to here and now, so time spent standing before a walk
    // does not count. After that, 0.4 covered in 6.1 seconds is stuck, while 0.6 moves the
    // landmark on.
    if (!_thumbOrigin || LevelDistance(position, _landmark) > LandmarkSpacing) {
        _landmark = position;
        _landmarkSeconds = _session.Seconds();
    }
    return _session.Seconds() - _landmarkSeconds > PatienceSeconds;
}

bool Walker::Steer(Vec3 direction) {
    // An origin without a press means that something else let go; a press without an origin is not
    // this walker's. Both cases start over with a new thumb.
    if (!_thumbOrigin || !_session.IsPressing()) {
        if (_session.IsPressing()) {
            _session.Release();
        }
        _thumbOrigin = FindThumbPlace();
        if (!_thumbOrigin) {
            return false;
        }
        _session.Press(*_thumbOrigin);
    }
    // The joystick works relative to the camera: a heading of 90 seen by a camera turned by 90
    // gives 0, straight ahead.
    const Vec3 onScreen =
        Math::FromHeading(Math::Heading(direction) - CameraManager::MainCamera()->GetNode().EulerAngles().y);
    // On a screen of 1080 by 1920 this is 0.17 * 1080, about 184 pixels.
    const float pixels = FullDeflection * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    _session.Move(*_thumbOrigin + Vec2(onScreen.x, onScreen.z) * pixels);
    return true;
}

void Walker::Stop() {
    // The origin is cleared in any case, but the press is released only if there was one, so a
    // press made by others is left alone.
    if (std::exchange(_thumbOrigin, std::nullopt) && _session.IsPressing()) {
        _session.Release();
    }
}

}  // namespace Zentoria::Drive
