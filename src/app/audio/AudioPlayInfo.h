#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::Audio {

/// One play of one clip. The empty value means that nothing was played.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    AudioPlayInfo(AudioSource& source, float delay);

    AudioSource* Source() const { return _source; }
    /// False once the clip has ended or its source has gone on to another.
    bool IsPlaying() const;
    void Stop() const;

private:
    Ref<AudioSource> _source;
    AudioClipPtr _clip;
    double _finishAt = 0.0;  ///< On the scaled clock.
};

/// Any address that names a group of plays, such as that of the object which started them.
using AudioKey = const void*;

/// The plays under way, by key.
class AudioPlayList {
public:
    void Add(AudioKey key, const AudioPlayInfo& info);
    void Stop(AudioKey key);
    void StopAll();

private:
    OrderedMap<AudioKey, std::vector<AudioPlayInfo>> _dict;
};

}  // namespace Quillfen::Core::Audio
