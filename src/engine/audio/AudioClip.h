#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound. Its length is known from the start, but its samples are made only when something is about to hear
/// them, so a run without a sound device never pays for them.
///
///     Resources::Register<AudioClip>("Sound/SFX/Click", [] {
///         return std::make_shared<AudioClip>("Click", 0.08f, [](std::span<float> samples, int sampleRate) {...});
///     });
class AudioClip {
public:
    static constexpr int DefaultSampleRate = 44'100;

    /// Fills the samples, which start as silence, with values in -1..1.
    using Synthesis = std::function<void(std::span<float> samples, int sampleRate)>;

    AudioClip(std::string name, float seconds, Synthesis synthesis, int sampleRate = DefaultSampleRate);

    const std::string& Name() const { return _name; }
    /// Seconds at pitch 1.
    float Length() const { return _length; }
    int SampleRate() const { return _sampleRate; }
    std::size_t SampleCount() const;

    /// Makes them if they are not there.
    std::span<const float> Samples();
    bool HasSamples() const { return !_samples.empty(); }

    /// Makes the samples ahead of the first play, if there is a device to play them on.
    void LoadAudioData();
    /// Frees the samples. The clip stays playable.
    void UnloadAudioData();

private:
    std::string _name;
    float _length;
    int _sampleRate;
    Synthesis _synthesis;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Engine
