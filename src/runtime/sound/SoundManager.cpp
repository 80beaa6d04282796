/*
 * Turns sound names into clips and hands them to the audio manager, holding back effects that
 * repeat too soon. Both effect overloads end in the clip one, which checks the block map, plays,
 * and then adds the clip to it. A coroutine started by initialisation counts the blocks down, so
 * that must run first or a blocked clip stays blocked. Music takes no part in this.
 */
#include "runtime/sound/SoundManager.h"

#include "app/App.h"
#include "app/audio/AudioManager.h"
#include "data/statics/SoundData.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace Zentoria::Common {

namespace {

constexpr std::string_view EffectsFolder = "Sound/SFX/";
constexpr float UsualLimitSeconds = 0.1f;

/// The view holds until the next call; sounds play too often to make a string for each.
std::string_view EffectPath(std::string_view name) {
    static std::string path;
    // The name is trimmed first, so " Hit " and "Hit" give the same path.
    return path.assign(EffectsFolder).append(Strings::Trim(name));
}

}  // namespace

bool SoundManager::Init() {
    if (!_isInit) {
        // Release only clears the flag, so a later Init comes through here again and renews the
        // coroutine and the cached effects.
        App::SwapCoroutine(_unblocking, Co_Unblock());
        for (const std::string& key : DataBase::GetKeys<SoundData>()) {
            AudioManager::CacheAudio(EffectPath(key), true);
        }
        _isInit = true;
    }
    return true;
}

void SoundManager::PlaySfx(std::string_view soundHref, float volume, float pitch, float multipleSfxLimitSec) {
    PlaySfx(Resources::Load<AudioClip>(EffectPath(soundHref)), volume, pitch, multipleSfxLimitSec);
}

void SoundManager::PlaySfx(const AudioClipPtr& clip, float volume, float pitch, float multipleSfxLimitSec) {
    // The block belongs to the clip, whatever volume or pitch is asked for.
    if (clip && !_multipleSoundLimitDic.Contains(clip)) {
        AudioManager::PlaySFX(clip, volume, pitch);
        AddSfxLimitDic(clip, multipleSfxLimitSec);
    }
}

void SoundManager::PlayBgm(std::string_view soundId, float volume) {
    if (!soundId.empty()) {
        PlayBGM(Resources::Load<AudioClip>(fmt::format("Sound/BGM/{}", soundId)), volume);
    }
}

void SoundManager::PlayBGM(const AudioClipPtr& clip, float volume) {
    if (clip) {
        AudioManager::PlayBGM(clip, volume);
    }
}

void SoundManager::StopBGM() {
    AudioManager::StopBGMList();
}

void SoundManager::AddSfxLimitDic(const AudioClipPtr& key, float multipleSfxLimitSec) {
    const float seconds = multipleSfxLimitSec == DefaultLimit ? UsualLimitSeconds : multipleSfxLimitSec;
    if (seconds > 0.0f && !_multipleSoundLimitDic.Contains(key)) {
        _multipleSoundLimitDic[key].StartTimer(seconds);
    }
}

Routine SoundManager::Co_Unblock() {
    std::vector<AudioClipPtr> free;
    while (true) {
        // Blocks end only in this loop, so even a tiny limit lasts until its next pass.
        co_await NextFrame();
        for (auto& [clip, timer] : _multipleSoundLimitDic) {
            timer.ElapsedTime(Time::Delta());
            if (timer.TimeOver()) {
                free.push_back(clip);
            }
        }
        // Removal waits until the walk over the map is done, so the map does not change under the
        // loop.
        for (const AudioClipPtr& clip : free) {
            _multipleSoundLimitDic.Remove(clip);
        }
        // A clip left in this list would lose its next block too early.
        free.clear();
    }
}

}  // namespace Zentoria::Common
