/*
 * Enabled listeners stand in the order they were enabled, so when the last one is disabled, the
 * one before it is current again.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

namespace Engine {
namespace {

std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void AudioListener::OnEnable() {
    Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
