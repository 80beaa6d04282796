#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

/// Sounds from short recipes: a few voices, each an oscillator with a glide, an envelope and a filter.
///
///     Sound coin = Chime(Note(83), 0.1f) + Chime(Note(88), 0.3f).After(0.06f);
///     Sound blow = Thump(160, 0.15f) + Whoosh(900, 2500, 0.1f).Gain(0.5f);
namespace Zentoria::Content::kit::synth {

enum class Wave {
    Sine,
    Triangle,
    Reed,   ///< The first odd overtones: hollow, like a soft square wave.
    Brass,  ///< The first few overtones.
    Bell,   ///< Overtones that are out of tune and die first.
    Noise,  ///< Hiss in a band around the pitch.
};

struct Voice {
    Wave wave = Wave::Sine;
    float from = 440.0f;  ///< Hertz, gliding evenly by ear to `to`.
    float to = 440.0f;
    float seconds = 0.2f;
    float start = 0.0f;
    float gain = 1.0f;
    float attack = 0.004f;  ///< Seconds to full strength.
    float decay = 2.5f;     ///< How early it then fades: 1 is evenly, more is sooner.
    float vibrato = 0.0f;   ///< A share of the pitch.
    float tremolo = 0.0f;   ///< A share of the strength.
    float wobbleRate = 6.0f;
};

/// Voices that sound together. Every change gives a new sound, and `+` mixes two.
class [[nodiscard]] Sound {
public:
    Sound() = default;
    Sound(const Voice& voice) : _voices{voice} {}

    Sound After(float seconds) const;
    Sound Gain(float factor) const;
    Sound Pitched(float factor) const;
    /// That many times, `interval` apart, each `pitchStep` times as high as the last.
    Sound Repeated(int count, float interval, float pitchStep = 1.0f) const;
    /// Shakes it that many times a second.
    Sound Trembling(float rate, float depth = 0.7f) const;

    Sound& operator+=(const Sound& other);
    friend Sound operator+(Sound first, const Sound& second) {
        first += second;
        return first;
    }

    float Seconds() const;
    /// Adds it to the samples. What runs past their end comes round to their start, as a loop needs.
    void MixInto(std::span<float> samples, int sampleRate) const;

private:
    template <class Change>
    Sound With(Change change) const;

    std::vector<Voice> _voices;
};

/// The pitch of a key: 60 is the middle C, and 12 more is an octave.
float Note(int key);

Sound Tone(Wave wave, float from, float to, float seconds);
Sound Chime(float pitch, float seconds);
/// A short, round note, as of a wooden bar.
Sound Pluck(float pitch, float seconds = 0.18f);
/// A note that swells and is held.
Sound Held(Wave wave, float pitch, float seconds, float attack = 0.03f);
/// A low knock that drops in pitch.
Sound Thump(float pitch, float seconds);
/// Noise that strikes at once: a crack when high, a blast when low.
Sound Burst(float from, float to, float seconds);
/// Noise that swells and passes.
Sound Whoosh(float from, float to, float seconds);
/// Chimes, one key after another.
Sound Jingle(std::initializer_list<int> keys, float interval, float ring = 0.35f);

/// A clip of the sound, brought to a common loudness times `level`, and never to clipping. With `loopSeconds` it has
/// exactly that length and loops without a seam.
Engine::AudioClipPtr MakeClip(std::string name, Sound sound, float level = 1.0f, float loopSeconds = 0.0f);

}  // namespace Zentoria::Content::kit::synth
