#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::Audio {

/// A cached clip, how often it was played, and the sources that may still be playing it.
class ClipInfo {
public:
    ClipInfo(std::string_view path, AudioClipPtr clip) : _path(path), _clip(std::move(clip)) {}

    const std::string& Path() const { return _path; }
    const AudioClipPtr& Clip() const { return _clip; }
    std::uint32_t Priority() const { return _priority; }

    /// Whether some source is still playing it.
    bool HasValidChain();
    /// Records that the source has started the clip.
    void Chain(AudioSource* source);
    void UpdateChain();
    /// Unloads the clip's samples and lets go of it.
    void Finalized();

private:
    std::string _path;
    AudioClipPtr _clip;
    std::uint32_t _priority = 0;
    std::vector<Ref<AudioSource>> _chain;
};

/// Clips by resource path. When it fills up it drops the least played ones, but never one that is playing.
class CacheAudio {
public:
    /// On reaching `autoClearCondition` clips (at least 16) it shrinks to `autoClearTargetCount` (at least 8).
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// False, with a warning, when there is no such clip.
    bool Cache(std::string_view resourcePath, bool preloadData);
    std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);

    int Count() const { return static_cast<int>(_dict.size()); }
    bool Contains(std::string_view resourcePath) const { return _dict.contains(resourcePath); }

    void ClearAudio_BasedOnPriority(int target);
    void ClearAudio_All();

private:
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Quillfen::Core::Audio
