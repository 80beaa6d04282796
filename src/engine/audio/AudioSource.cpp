/*
 * Plays a clip through the installed device and keeps a clock of its own beside it, so progress is
 * known during a delay or without a device. `Play` sets that clock and starts a routine, which
 * obtains the voice and then refreshes the mix each frame for a spatial sound. Setters store their
 * value and push a new mix to the voice, if there is one. Changes of pitch or loop must settle the
 * clock first, as it counts with the present values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 3.0f;
constexpr float MaxDopplerLevel = 5.0f;
constexpr float FullCircle = 360.0f;
constexpr float SpeedOfSound = 343.0f;

/// Where the node is as the listener hears it: x to the right, z ahead.
Vec3 OffsetFromListener(const Node& node) {
    const AudioListener* listener = AudioListener::Current();
    if (listener == nullptr) {
        return node.Position();
    }
    const Node& ears = listener->GetNode();
    return glm::inverse(ears.Rotation()) * (node.Position() - ears.Position());
}

// With a minimum of 10 and a maximum of 50, a distance of 20 gives 0.75 when linear and 0.5 when
// logarithmic. Linear reaches silence at the maximum; logarithmic stops falling there and stays at
// 0.2.
float GainAt(float distance, const AudioSpatial& spatial) {
    if (distance <= spatial.minDistance || spatial.rolloff == AudioRolloffMode::Custom) {
        return 1.0f;
    }
    if (spatial.rolloff == AudioRolloffMode::Linear) {
        return distance < spatial.maxDistance ? Math::InverseLerp(spatial.maxDistance, spatial.minDistance, distance)
                                              : 0.0f;
    }
    const float heardAt = std::min(distance, spatial.maxDistance);
    return heardAt > 0.0f ? Math::Clamp01(spatial.minDistance / heardAt) : 1.0f;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
    ApplyMix();
}

void AudioSource::SetPitch(float pitch) {
    // Must come before the new pitch is stored. After 2 seconds at pitch 1, a change to 2 puts the
    // clip at 4 a second later; without the mark it would be at 6.
    MarkProgress();
    _pitch = Math::Clamp(pitch, MinPitch, MaxPitch);
    ApplyMix();
}

void AudioSource::SetLoop(bool loop) {
    MarkProgress();
    _loop = loop;
    ApplyMix();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyMix();
}

void AudioSource::SetSpatial(const AudioSpatial& spatial) {
    _spatial = spatial;
    _spatial.blend = Math::Clamp01(spatial.blend);
    _spatial.dopplerLevel = Math::Clamp(spatial.dopplerLevel, 0.0f, MaxDopplerLevel);
    _spatial.spread = Math::Clamp(spatial.spread, 0.0f, FullCircle);
    ApplyMix();
}

void AudioSource::Play(float delay) {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    _isStarted = true;
    _markedAt = Time::UnscaledNow() + std::max(0.0f, delay);
    _markedSeconds = 0.0;
    if (AudioOutput::Current() != nullptr) {
        _sounding = StartRoutine(Co_Sound(delay));
    }
}

void AudioSource::Stop() {
    _isStarted = false;
    _sounding.Stop();
    if (AudioOutput* output = AudioOutput::Current(); output != nullptr && _voice != 0) {
        output->Stop(_voice);
    }
    // At 0 again, `IsPlaying` and `ApplyMix` no longer ask the device about the old voice.
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    if (const AudioOutput* output = AudioOutput::Current(); output != nullptr && _voice != 0) {
        return output->IsPlaying(_voice);
    }
    // Reached before the voice starts or without a device. `_isStarted` is set only when there is
    // a clip, and `SetClip` stops before it swaps, so `_clip` is not null here.
    return _isStarted && (_loop || PlayedSeconds() < _clip->Length());
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnPause(bool paused) {
    if (AudioOutput* output = AudioOutput::Current(); output != nullptr && _voice != 0) {
        output->SetPaused(_voice, paused);
    }
}

/// Hands the clip to the device, then keeps its mix in step with the source's place for as long as it sounds.
Routine AudioSource::Co_Sound(float delay) {
    if (delay > 0.0f) {
        co_await WaitSeconds(delay, Clock::Unscaled);
    }
    _doppler = 1.0f;
    if (AudioOutput* output = AudioOutput::Current()) {
        _voice = output->Start(_clip, CurrentMix());
    }
    float distance = Math::Length(OffsetFromListener(GetNode()));
    while (_voice != 0 && IsPlaying()) {
        co_await NextFrame();
        if (_spatial.blend > 0.0f && Time::UnscaledDelta() > 0.0f) {
            const float before = std::exchange(distance, Math::Length(OffsetFromListener(GetNode())));
            const float receding = (distance - before) / Time::UnscaledDelta() * _spatial.dopplerLevel;
            // Moving away at 34.3 units a second with level 1 gives 343 / 377.3, about 0.91. The
            // clamp holds the factor between 0.5 and 2, and keeps the divisor above zero.
            _doppler = SpeedOfSound / Math::Clamp(SpeedOfSound + receding, SpeedOfSound / 2.0f, SpeedOfSound * 2.0f);
            ApplyMix();
        }
    }
}

double AudioSource::PlayedSeconds() const {
    // During a delay `_markedAt` lies ahead; the maximum keeps the progress from running
    // backwards.
    return _markedSeconds + std::max(0.0, Time::UnscaledNow() - _markedAt) * _pitch;
}

/// Settles what has been played so far, before the pitch or the loop changes how the rest is counted.
void AudioSource::MarkProgress() {
    // A clip that has ended is stopped for good, or switching the loop on later would make it
    // count as playing again.
    if (!IsPlaying()) {
        Stop();
    } else if (Time::UnscaledNow() > _markedAt && _clip->Length() > 0.0f) {
        // Drops the finished rounds: 7 seconds into a looping clip of 3 become 1, so when the loop
        // is switched off the current round still plays out.
        _markedSeconds = std::fmod(PlayedSeconds(), _clip->Length());
        _markedAt = Time::UnscaledNow();
    }
}

AudioOutput::Mix AudioSource::CurrentMix() const {
    AudioOutput::Mix mix{.gain = _mute ? 0.0f : _volume, .pitch = _pitch, .loop = _loop};
    if (_spatial.blend > 0.0f) {
        const Vec3 offset = OffsetFromListener(GetNode());
        mix.gain *= Math::Lerp(1.0f, GainAt(Math::Length(offset), _spatial), _spatial.blend);
        mix.pitch *= Math::Lerp(1.0f, _doppler, _spatial.blend);
        // The spread narrows the pan: 0 degrees keep it whole, 180 centre it and 360 swap the
        // sides.
        mix.pan = Math::Normalize(offset).x * _spatial.blend * std::cos(_spatial.spread * 0.5f * Math::DegToRad);
    }
    return mix;
}

void AudioSource::ApplyMix() {
    if (AudioOutput* output = AudioOutput::Current(); output != nullptr && _voice != 0) {
        output->SetMix(_voice, CurrentMix());
    }
}

}  // namespace Engine
