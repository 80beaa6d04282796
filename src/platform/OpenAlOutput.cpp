/*
 * Plays clips on a pool of OpenAL sources that grows on demand and is reused once a source falls
 * silent. `Start` takes an idle channel, attaches the clip's buffer and gives out a new voice
 * number, by which the other calls find the channel again. Clips are uploaded once and shared
 * between channels; buffers no longer wanted are cleared out when a new clip is uploaded. The
 * calls act on OpenAL's current context, which `Adopt` sets.
 */
#include "platform/OpenAlOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

constexpr int MaxVoices = 128;

// A paused source counts as busy, or its channel would be given to another sound before it is
// resumed.
bool IsBusy(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Without a sound card OpenAL and the ALSA library it loads each write their own failures to standard error, which
/// tell a player nothing; the game says it in one line instead. Either's logging can still be asked for: OpenAL's by
/// its ALSOFT_LOGLEVEL, which is left alone when set.
void QuietTheSoundLibraries() {
    static const bool once = [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Kept open: OpenAL loads the same library, and with it the handler.
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
                reinterpret_cast<int (*)(Handler)>(setHandler)(&IgnoreAlsa);
            }
        }
        return true;
    }();
    static_cast<void>(once);
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    QuietTheSoundLibraries();
    auto output = Adopt(alcOpenDevice(nullptr), {});
    if (!output) {
        std::fputs("No sound device; playing silent.\n", stderr);
    }
    return output;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
    QuietTheSoundLibraries();
    // A loopback device has no format of its own, so rate, channels and sample type must be named.
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise. Callers pass pairs of name and value without the closing zero, which is added here.
std::unique_ptr<OpenAlOutput> OpenAlOutput::Adopt(ALCdevice* device, std::vector<int> attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    // The limiter keeps a crowd of hits from clipping; headphone filtering would colour the music.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, MaxVoices, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Positions serve only to pan; distance must not change the loudness.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::~OpenAlOutput() {
    // The order matters: OpenAL refuses to delete a buffer that a source still holds, and a device
    // can be closed only when its context is gone.
    for (const Channel& channel : _channels) {
        alDeleteSources(1, &channel.source);
    }
    for (const Upload& upload : _uploads) {
        alDeleteBuffers(1, &upload.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlOutput::Render(std::span<float> stereo) {
    // OpenAL counts frames of two samples: 1024 floats are 512 frames.
    alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

OpenAlOutput::Voice OpenAlOutput::Start(const Engine::AudioClipPtr& clip, const Mix& mix) {
    Channel* channel = FreeChannel();
    if (channel == nullptr) {
        return 0;
    }
    // The pointer stays good, since `BufferOf` never adds a channel. It may clear the buffer of
    // idle channels, this one included, so the field is set from its result.
    channel->buffer = BufferOf(clip);
    // A new number for each start makes the old one find nothing, so a late `Stop` cannot hit the
    // sound that now uses the channel. Numbers begin at 1, which leaves 0 for a sound that could
    // not start.
    channel->voice = ++_lastVoice;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(channel->buffer));
    // Set before playing, so that the very first samples have the right gain and pitch.
    SetMix(channel->voice, mix);
    alSourcePlay(channel->source);
    return channel->voice;
}

void OpenAlOutput::SetMix(Voice voice, const Mix& mix) {
    // A voice whose channel has been reused is skipped silently. The position keeps a distance of
    // 1 from the listener: a pan of 0.6 gives a depth of -0.8.
    if (const Channel* channel = Find(voice)) {
        alSourcef(channel->source, AL_GAIN, mix.gain);
        alSourcef(channel->source, AL_PITCH, mix.pitch);
        alSourcei(channel->source, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
        // A point on the half circle in front of the listener, who looks along -z.
        alSource3f(channel->source, AL_POSITION, mix.pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - mix.pan * mix.pan)));
    }
}

void OpenAlOutput::SetPaused(Voice voice, bool paused) {
    if (const Channel* channel = Find(voice)) {
        // Only a paused source is resumed: playing one that already plays would start it over, and
        // one that has ended would sound again.
        ALint state = AL_STOPPED;
        alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
        if (paused) {
            alSourcePause(channel->source);
        } else if (state == AL_PAUSED) {
            alSourcePlay(channel->source);
        }
    }
}

void OpenAlOutput::Stop(Voice voice) {
    if (const Channel* channel = Find(voice)) {
        alSourceStop(channel->source);
    }
}

bool OpenAlOutput::IsPlaying(Voice voice) const {
    const Channel* channel = Find(voice);
    return channel != nullptr && IsBusy(channel->source);
}

const OpenAlOutput::Channel* OpenAlOutput::Find(Voice voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return found != _channels.end() ? &*found : nullptr;
}

OpenAlOutput::Channel* OpenAlOutput::FreeChannel() {
    // Only when every source is busy is another one made. If OpenAL has none left, `source` stays
    // 0 and the sound is not played.
    const auto idle = std::ranges::find_if_not(_channels, IsBusy, &Channel::source);
    if (idle != _channels.end()) {
        return &*idle;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    return source != 0 ? &_channels.emplace_back(Channel{.source = source}) : nullptr;
}

unsigned OpenAlOutput::BufferOf(const Engine::AudioClipPtr& clip) {
    // A clip that is gone locks to null and so never matches the clip asked for.
    const auto found = std::ranges::find(_uploads, clip, [](const Upload& upload) { return upload.clip.lock(); });
    if (found != _uploads.end()) {
        return found->buffer;
    }
    DropStaleUploads();
    const std::span<const float> samples = clip->Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the buffer goes on sounding if the clip drops its own.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip->SampleRate());
    _uploads.push_back({clip, buffer});
    return buffer;
}

/// Frees the buffers of clips that are gone or unloaded, unless they still sound.
void OpenAlOutput::DropStaleUploads() {
    // An idle source still holds its last buffer and would keep it from being deleted. After this
    // loop a buffer is named only by channels that are busy.
    for (Channel& channel : _channels) {
        if (channel.buffer != 0 && !IsBusy(channel.source)) {
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.buffer = 0;
        }
    }
    std::erase_if(_uploads, [this](const Upload& upload) {
        const Engine::AudioClipPtr clip = upload.clip.lock();
        if ((clip && clip->HasSamples()) || std::ranges::count(_channels, upload.buffer, &Channel::buffer) > 0) {
            return false;
        }
        alDeleteBuffers(1, &upload.buffer);
        return true;
    });
}

}  // namespace Platform
