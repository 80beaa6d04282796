#pragma once

#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/AudioOutput.h"

namespace Platform {

/// The sound device through OpenAL: `AudioOutput::Install(OpenAlOutput::Open())`. One at a time.
class OpenAlOutput final : public Engine::AudioOutput {
public:
    /// The default device. Null when there is none, which it says in one line on standard error; the game then runs
    /// silently. The sound libraries' own complaints are kept off standard error.
    static std::unique_ptr<OpenAlOutput> Open();
    /// A stereo device without speakers, which plays only when `Render` asks it to.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);
    ~OpenAlOutput() override;

    /// Mixes the next samples of a loopback device, left and right in turn.
    void Render(std::span<float> stereo);

    Voice Start(const Engine::AudioClipPtr& clip, const Mix& mix) override;
    void SetMix(Voice voice, const Mix& mix) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    /// An OpenAL source and the voice that it was last given to.
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        unsigned buffer = 0;
    };

    /// A clip's samples on the device.
    struct Upload {
        std::weak_ptr<Engine::AudioClip> clip;
        unsigned buffer = 0;
    };

    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    static std::unique_ptr<OpenAlOutput> Adopt(ALCdevice* device, std::vector<int> attributes);
    const Channel* Find(Voice voice) const;
    Channel* FreeChannel();
    unsigned BufferOf(const Engine::AudioClipPtr& clip);
    void DropStaleUploads();

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Channel> _channels;
    std::vector<Upload> _uploads;
    Voice _lastVoice = 0;
};

}  // namespace Platform
