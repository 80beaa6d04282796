/*
 * Keeps loaded clips by path and decides which to drop when there are too many. `Cache` loads a
 * clip on its first request and makes room before adding it; `GetClipInfo` builds on that and
 * hands out the shared entry. Each entry counts its starts through `Chain`, and that count and the
 * sources still playing decide what `ClearAudio_BasedOnPriority` may remove.
 */
#include "app/audio/CacheAudio.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace Quillfen::Core::Audio {
namespace {

constexpr int MinClearCondition = 16;
constexpr int MinClearTarget = 8;

}  // namespace

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return !_chain.empty();
}

void ClipInfo::Chain(AudioSource* source) {
    if (source == nullptr) {
        Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    } else if (!_clip) {
        Log::Warning("[ClipInfo - Chain] Linked is null !");
    } else {
        // Pruning here keeps finished plays from piling up in a clip that is started often.
        UpdateChain();
        _chain.emplace_back(source);
        ++_priority;
    }
}

void ClipInfo::UpdateChain() {
    // A source may have moved on to another clip, so playing alone is not enough to count.
    std::erase_if(_chain, [this](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->Clip() != _clip;
    });
}

void ClipInfo::Finalized() {
    if (_clip) {
        _clip->UnloadAudioData();
    }
    _clip = nullptr;
    _chain.clear();
    _priority = 0;
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, MinClearCondition)),
      _autoClearTargetCount(std::max(autoClearTargetCount, MinClearTarget)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool preloadData) {
    const auto cached = _dict.find(resourcePath);
    const AudioClipPtr clip = cached != _dict.end() ? cached->second->Clip() : Resources::Load<AudioClip>(resourcePath);
    // Comes before the early return, so a clip cached without its samples can still be preloaded
    // by a later call.
    if (clip && preloadData) {
        clip->LoadAudioData();
    }
    if (cached != _dict.end()) {
        return true;
    }
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
        return false;
    }
    // Leaves room for the clip about to be added: with 64 and 32, a cache of 63 shrinks to 31 and
    // then holds 32. It stays larger if too many clips are playing.
    if (Count() >= _autoClearCondition - 1) {
        ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    }
    _dict.emplace(resourcePath, std::make_shared<ClipInfo>(resourcePath, clip));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
    if (!Cache(resourcePath, preloadData)) {
        Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
        return nullptr;
    }
    return _dict.find(resourcePath)->second;
}

void CacheAudio::ClearAudio_BasedOnPriority(int target) {
    std::vector<std::shared_ptr<ClipInfo>> silent;
    for (const auto& [path, info] : _dict) {
        if (!info->HasValidChain()) {
            silent.push_back(info);
        }
    }
    // Least played first; equal counts keep the path order of the map.
    std::ranges::stable_sort(silent, {}, &ClipInfo::Priority);
    for (auto info = silent.begin(); info != silent.end() && Count() > target; ++info) {
        // `silent` shares ownership of the entry, so the path passed here outlives the erased map
        // node.
        _dict.erase((*info)->Path());
    }
}

void CacheAudio::ClearAudio_All() {
    for (const auto& [path, info] : _dict) {
        // Others may still hold the entry; they find its clip null from here on, and `Chain` then
        // only warns.
        info->Finalized();
    }
    _dict.clear();
}

}  // namespace Quillfen::Core::Audio
