/*
 * Judges whether a play is still under way and stops plays singly or by key. Each play remembers
 * its source and its clip, so stopping an old play leaves alone a source that has since gone on to
 * another clip.
 */
#include "app/audio/AudioPlayInfo.h"

#include <limits>

namespace Quillfen::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _source(source), _clip(source.Clip()) {
    if (source.Loop()) {
        _finishAt = std::numeric_limits<float>::max();
    } else if (_clip) {
        // At time 10, a clip of 3 s with a delay of 0.5 s finishes at 13.5.
        _finishAt = Time::Now() + _clip->Length() + delay;
    }
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
    if (IsPlaying()) {
        _source->Stop();
        _source->SetClip(nullptr);
    }
}

void AudioPlayList::Add(AudioKey key, const AudioPlayInfo& info) {
    // Must be asked before `_dict[key]`, which creates the entry.
    const bool isKnown = _dict.Contains(key);
    _dict[key].push_back(info);
    if (isKnown) {
        for (auto& [eachKey, plays] : _dict) {
            std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
        }
    }
}

void AudioPlayList::Stop(AudioKey key) {
    if (std::vector<AudioPlayInfo>* plays = _dict.Find(key)) {
        for (const AudioPlayInfo& play : *plays) {
            play.Stop();
        }
        plays->clear();
    }
}

void AudioPlayList::StopAll() {
    // `Stop` empties the vector but keeps the key, so this walk over the map stays valid.
    for (const auto& [key, plays] : _dict) {
        Stop(key);
    }
}

}  // namespace Quillfen::Core::Audio
