/*
 * One static pointer owns the device: installing another destroys the one before, and installing
 * null leaves none.
 */
#include "engine/audio/AudioOutput.h"

namespace Engine {
namespace {

std::unique_ptr<AudioOutput>& Installed() {
    static std::unique_ptr<AudioOutput> output;
    return output;
}

}  // namespace

AudioOutput* AudioOutput::Current() {
    return Installed().get();
}

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
    Installed() = std::move(output);
}

}  // namespace Engine
