#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace Engine {

/// How a sound fades between its minimum and its maximum distance. `Custom` leaves the volume to the game.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

/// How much a sound's place in the world matters.
struct AudioSpatial {
    float blend = 0.0f;         ///< 0 is heard alike everywhere, 1 wholly from its place.
    float dopplerLevel = 1.0f;  ///< 0..5
    float spread = 0.0f;        ///< Degrees that the sound spans around the listener, 0..360.
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

/// The sound device, as the platform offers it. A host with one installs it before the first frame.
class AudioOutput {
public:
    /// Names one play of one clip; 0 is none. Calls with a voice that has ended do nothing.
    using Voice = std::uint64_t;

    struct Mix {
        float gain = 1.0f;  ///< Distance is already taken into account.
        float pitch = 1.0f;
        bool loop = false;
        float pan = 0.0f;  ///< -1 is left, 1 is right.
    };

    virtual ~AudioOutput() = default;

    /// Null when there is no device.
    static AudioOutput* Current();
    static void Install(std::unique_ptr<AudioOutput> output);

    /// 0 when the device has no voice left.
    virtual Voice Start(const AudioClipPtr& clip, const Mix& mix) = 0;
    virtual void SetMix(Voice voice, const Mix& mix) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// True while paused too.
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace Engine
