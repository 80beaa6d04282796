#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. It ignores the time scale, waits while the app is paused and stops when it is disabled.
/// Volume, pitch, loop and mute also change the sound that is playing.
class AudioSource : public Component {
public:
    // Set by the template.
    bool playOnEnable = false;
    int priority = 128;  ///< 0 is the most important.

    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip stops the present one.
    void SetClip(AudioClipPtr clip);

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// Also the speed. Clamped to a range that can be heard.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    const AudioSpatial& Spatial() const { return _spatial; }
    void SetSpatial(const AudioSpatial& spatial);

    /// Starts from the beginning, after `delay` seconds. Does nothing without a clip or while disabled.
    void Play(float delay = 0.0f);
    void Stop();
    /// True from `Play`, through the delay, to the clip's end.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    Routine Co_Sound(float delay);
    double PlayedSeconds() const;
    void MarkProgress();
    AudioOutput::Mix CurrentMix() const;
    void ApplyMix();

    AudioClipPtr _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    AudioSpatial _spatial;

    bool _isStarted = false;
    double _markedAt = 0.0;       ///< On the unscaled clock; in the future during a delay.
    double _markedSeconds = 0.0;  ///< How far into the clip it was then.
    float _doppler = 1.0f;        ///< Pitch factor from the speed towards the listener.
    AudioOutput::Voice _voice = 0;
    RoutineHandle _sounding;
};

}  // namespace Engine
