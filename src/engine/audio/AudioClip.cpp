/*
 * Samples are synthesised at the first request and kept until they are unloaded; the next request
 * makes them again.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace Engine {

AudioClip::AudioClip(std::string name, float seconds, Synthesis synthesis, int sampleRate)
    : _name(std::move(name)),
      _length(std::max(0.0f, seconds)),
      _sampleRate(sampleRate),
      _synthesis(std::move(synthesis)) {}

std::size_t AudioClip::SampleCount() const {
    // 0.08 seconds at 44100 Hz give 3528 samples.
    return Math::RoundToInt<std::size_t>(static_cast<double>(_length) * _sampleRate);
}

std::span<const float> AudioClip::Samples() {
    if (_samples.empty()) {
        _samples.resize(SampleCount());
        if (_synthesis) {
            _synthesis(_samples, _sampleRate);
        }
    }
    return _samples;
}

void AudioClip::LoadAudioData() {
    if (AudioOutput::Current() != nullptr) {
        Samples();
    }
}

void AudioClip::UnloadAudioData() {
    // Assigning a new vector gives the memory back, which `clear()` would not. Spans from
    // `Samples()` end here.
    _samples = std::vector<float>();
}

}  // namespace Engine
