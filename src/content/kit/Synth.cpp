/*
 * Turns short recipes into finished audio clips. Makers such as `Chime` and `Thump` fill in a
 * `Voice`, which converts to a `Sound`, and the `Sound` methods derive changed copies from it.
 * `MakeClip` wraps the result in a function that adds every voice to a sample buffer through `Mix`
 * and then scales the sum with `Level`. Frequencies must be above zero and the buffer must not be
 * empty, since the code divides by both.
 */
#include "content/kit/Synth.h"

#include <algorithm>
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Zentoria::Content::kit::synth {

using namespace Engine;

namespace {

constexpr int SampleRate = 32'000;
/// Pitch and strength are worked out once for this many samples, and the strength is blended in between.
constexpr int BlockSize = 32;

/// The sine of a phase in turns, to about a thousandth.
float Sine(float turns) {
    // `turns` must not be negative; `x` then runs from -1 to 1 over each turn. At an eighth of a
    // turn `x` is -0.75 and the parabola 0.75, which the last line corrects to 0.708 (the true
    // sine is 0.707).
    const float x = 2.0f * (turns - static_cast<float>(Math::Truncate(turns))) - 1.0f;
    const float parabola = -4.0f * x * (1.0f - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : _wave(wave) {}

    /// `step` is turns a sample, and `freshness` falls from 1 to 0 as the voice fades.
    float Next(float step, float freshness) {
        _phase += step;
        // One subtraction is enough as long as `step` stays below `PhaseWrap`.
        _phase -= _phase >= PhaseWrap ? PhaseWrap : 0.0f;
        const float p = _phase;
        switch (_wave) {
            case Wave::Sine: return Sine(p);
            case Wave::Triangle: return Sine(p) - Sine(3 * p) / 9;
            case Wave::Reed: return 0.8f * (Sine(p) + Sine(3 * p) / 3 + Sine(5 * p) / 7);
            case Wave::Brass: return 0.6f * (Sine(p) + Sine(2 * p) / 2 + Sine(3 * p) / 3 + Sine(4 * p) / 5);
            case Wave::Bell:
                return 0.8f * Sine(p) + freshness * (0.35f * Sine(2 * p) + 0.25f * freshness * Sine(2.75f * p));
            case Wave::Noise: break;
        }
        // A state-variable band-pass, made up for the energy that a low band lacks.
        const float cut = std::min(2.0f * Math::Pi * step, 1.0f);
        // The order matters: this line uses the band of the previous sample, and the next one uses
        // the new `_low`, which keeps the filter stable. At 32,000 samples a second `cut` reaches
        // its cap at about 5,090 Hz, and a higher pitch no longer moves the band.
        _low += cut * _band;
        _band += cut * (_random.Range(-1.0f, 1.0f) - _low - 0.8f * _band);
        return _band / std::sqrt(cut);
    }

private:
    // The bell's 2.75 is the only ratio that is not whole, and 4 * 2.75 = 11 full turns, so
    // wrapping makes no jump. A new overtone needs a ratio that also gives a whole number here.
    static constexpr float PhaseWrap = 4.0f;  ///< Every overtone above completes a turn by then.

    Wave _wave;
    float _phase = 0.0f;
    float _low = 0.0f;
    float _band = 0.0f;
    Rng _random;
};

float Strength(const Voice& voice, float time) {
    // Keeps at least a tenth of the voice for the fade: 0.05 seconds with an attack of 0.2 peaks
    // at 0.045.
    const float attack = std::min(voice.attack, voice.seconds * 0.9f);
    const float envelope = time < attack ? Math::SmoothStep(time / attack)
                                         : std::pow(1.0f - Math::InverseLerp(attack, voice.seconds, time), voice.decay);
    // The wobble only takes strength away: a tremolo of 0.7 swings this factor between 1 and 0.3.
    return envelope * (1.0f - voice.tremolo * 0.5f * (1.0f + Sine(time * voice.wobbleRate)));
}

void Mix(const Voice& voice, std::span<float> samples, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const float blockSeconds = BlockSize / rate;
    std::size_t at = Math::Truncate<std::size_t>(voice.start * rate) % samples.size();
    Oscillator oscillator(voice.wave);
    float strength = 0.0f;
    // Voices are written in whole blocks, so one may run up to a block past its length. Strength
    // starts at 0 and reaches each new target at the block's end, hence `block + 1`; jumping there
    // at once would click.
    for (int block = 0; block < Math::CeilToInt(voice.seconds / blockSeconds); ++block) {
        const float time = static_cast<float>(block + 1) * blockSeconds;
        // Equal times give equal ratios: a glide from 400 to 100 Hz passes 200 halfway, not 250.
        const float pitch = voice.from * std::pow(voice.to / voice.from, time / voice.seconds) *
                            (1.0f + voice.vibrato * Sine(time * voice.wobbleRate));
        const float slope = (Strength(voice, time) - strength) / BlockSize;
        for (int i = 0; i < BlockSize; ++i) {
            strength += slope;
            samples[at] += oscillator.Next(pitch / rate, strength) * strength * voice.gain;
            at = at + 1 < samples.size() ? at + 1 : 0;
        }
    }
}

/// Goes by the loudest twentieth of a second, which is about what the ear does.
void Level(std::span<float> samples, int sampleRate, float level) {
    constexpr float commonLoudness = 0.2f;
    constexpr float highestPeak = 0.85f;
    const std::size_t window = sampleRate / 20;
    float peak = 1e-6f;
    float energy = 0.0f;
    float mostEnergy = 1e-6f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // The sum starts afresh with each window, so `mostEnergy` ends up as that of the loudest
        // one.
        energy = (i % window == 0 ? 0.0f : energy) + samples[i] * samples[i];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // The smaller factor wins. With a loudness of 0.1, a peak of 0.6 and `level` 1, loudness asks
    // for 2 but the peak allows only 1.42. The tiny starting values above keep silence from
    // dividing by zero.
    const float factor =
        std::min(commonLoudness * level / std::sqrt(mostEnergy / static_cast<float>(window)), highestPeak / peak);
    for (float& sample : samples) {
        sample *= factor;
    }
}

}  // namespace

template <class Change>
Sound Sound::With(Change change) const {
    Sound changed = *this;
    std::ranges::for_each(changed._voices, change);
    return changed;
}

Sound Sound::After(float seconds) const {
    return With([=](Voice& voice) { voice.start += seconds; });
}

Sound Sound::Gain(float factor) const {
    return With([=](Voice& voice) { voice.gain *= factor; });
}

Sound Sound::Pitched(float factor) const {
    return With([=](Voice& voice) {
        voice.from *= factor;
        voice.to *= factor;
    });
}

Sound Sound::Repeated(int count, float interval, float pitchStep) const {
    Sound all;
    // Each copy is made from the one before, so the third is two intervals late and `pitchStep`
    // squared times as high. A count of 0 or less gives an empty sound.
    for (Sound next = *this; count > 0; --count, next = next.After(interval).Pitched(pitchStep)) {
        all += next;
    }
    return all;
}

Sound Sound::Trembling(float rate, float depth) const {
    // Unlike `Gain` and `Pitched`, this replaces what the voices had, including the vibrato of a
    // `Held` note.
    return With([=](Voice& voice) {
        voice.wobbleRate = rate;
        voice.tremolo = depth;
        voice.vibrato = depth * 0.08f;
    });
}

Sound& Sound::operator+=(const Sound& other) {
    _voices.insert(_voices.end(), other._voices.begin(), other._voices.end());
    return *this;
}

float Sound::Seconds() const {
    float end = 0.0f;
    for (const Voice& voice : _voices) {
        end = std::max(end, voice.start + voice.seconds);
    }
    return end;
}

void Sound::MixInto(std::span<float> samples, int sampleRate) const {
    for (const Voice& voice : _voices) {
        Mix(voice, samples, sampleRate);
    }
}

float Note(int key) {
    return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
}

Sound Tone(Wave wave, float from, float to, float seconds) {
    return Voice{.wave = wave, .from = from, .to = to, .seconds = seconds, .attack = 0.008f, .decay = 1.5f};
}

Sound Chime(float pitch, float seconds) {
    return Voice{.wave = Wave::Bell, .from = pitch, .to = pitch, .seconds = seconds};
}

Sound Pluck(float pitch, float seconds) {
    return Voice{.wave = Wave::Triangle, .from = pitch, .to = pitch, .seconds = seconds, .decay = 3.0f};
}

Sound Held(Wave wave, float pitch, float seconds, float attack) {
    // A decay below 1 holds the strength up: halfway through the fade about 0.62 is left, against
    // 0.125 for a `Pluck` with its 3.
    return Voice{.wave = wave,
                 .from = pitch,
                 .to = pitch,
                 .seconds = seconds,
                 .attack = attack,
                 .decay = 0.7f,
                 .vibrato = 0.003f,
                 .wobbleRate = 5.0f};
}

Sound Thump(float pitch, float seconds) {
    return Voice{.wave = Wave::Triangle, .from = pitch * 1.5f, .to = pitch * 0.4f, .seconds = seconds, .gain = 1.5f};
}

Sound Burst(float from, float to, float seconds) {
    return Voice{.wave = Wave::Noise, .from = from, .to = to, .seconds = seconds, .decay = 3.0f};
}

Sound Whoosh(float from, float to, float seconds) {
    return Voice{
        .wave = Wave::Noise, .from = from, .to = to, .seconds = seconds, .attack = seconds * 0.4f, .decay = 1.6f};
}

Sound Jingle(std::initializer_list<int> keys, float interval, float ring) {
    Sound jingle;
    float start = 0.0f;
    for (const int key : keys) {
        jingle += Chime(Note(key), ring).After(start);
        start += interval;
    }
    return jingle;
}

AudioClipPtr MakeClip(std::string name, Sound sound, float level, float loopSeconds) {
    constexpr float trailingSilence = 0.005f;
    // The length must be read before `sound` is moved into the lambda below. The added silence,
    // 160 samples, takes in the last block's overrun, which would otherwise wrap round to the
    // clip's start.
    const float seconds = loopSeconds > 0.0f ? loopSeconds : sound.Seconds() + trailingSilence;
    const auto synthesis = [sound = std::move(sound), level](std::span<float> samples, int sampleRate) {
        sound.MixInto(samples, sampleRate);
        Level(samples, sampleRate, level);
    };
    return std::make_shared<AudioClip>(std::move(name), seconds, synthesis, SampleRate);
}

}  // namespace Zentoria::Content::kit::synth
