/*
 * Keeps its own controller, with `Stopped` added first so that it is the layer's default, and
 * hands it to the base class again after every added clip.
 */
#include "engine/animation/ClipPlayer.h"

namespace Engine {
namespace {

/// The default state, which keys nothing.
constexpr std::string_view Stopped;

}  // namespace

ClipPlayer::ClipPlayer() : _clips(std::make_shared<AnimatorController>()) {
    _clips->Add(Stopped);
    SetController(_clips);
}

ClipPlayer& ClipPlayer::AddClip(std::string_view name, AnimationClip clip) {
    _clips->Add(name, std::move(clip));
    SetController(_clips);
    // Hashes are never negative, so -1 means no clip yet; later clips leave the default alone.
    if (_defaultClip == -1) {
        _defaultClip = AnimationHash(name);
    }
    return *this;
}

void ClipPlayer::Play() {
    Play(_defaultClip);
}

void ClipPlayer::Stop() {
    Rebind();
}

bool ClipPlayer::IsPlaying() const {
    return !IsInState(Stopped) && (NormalizedTime() < 1.0f || _clips->Find(CurrentState(), 0)->Clip().IsLooping());
}

void ClipPlayer::OnEnable() {
    Animator::OnEnable();
    if (playOnEnable && IsInState(Stopped)) {
        Play();
    }
}

}  // namespace Engine
