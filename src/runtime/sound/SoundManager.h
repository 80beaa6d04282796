#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "runtime/GameTimer.h"

namespace Zentoria::Common {

/// Plays the game's sounds and music. A clip that was just started is blocked for a moment, so that many hits at once
/// do not pile up the same sound. A missing clip is ignored.
class SoundManager {
public:
    /// As `multipleSfxLimitSec`: the usual tenth of a second. Other values up to 0 block nothing.
    static constexpr float DefaultLimit = -1.0f;

    static bool Init();
    static void Release() { _isInit = false; }

    /// `soundHref` is a name below "Sound/SFX/".
    static void PlaySfx(std::string_view soundHref, float volume = 1.0f, float pitch = 1.0f,
                        float multipleSfxLimitSec = DefaultLimit);
    static void PlaySfx(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f,
                        float multipleSfxLimitSec = DefaultLimit);

    /// Plays one of a list of clips or names.
    template <class List>
    static void PlayRandomSfx(float volume, float pitch, float multipleSfxLimitSec, const List& sounds) {
        if (const int count = static_cast<int>(std::size(sounds)); count > 0) {
            PlaySfx(sounds[Random().Range(0, count)], volume, pitch, multipleSfxLimitSec);
        }
    }

    /// `soundId` is a name below "Sound/BGM/".
    static void PlayBgm(std::string_view soundId, float volume = 1.0f);
    static void PlayBGM(const AudioClipPtr& clip, float volume = 1.0f);
    static void StopBGM();

    /// Blocks the clip, unless it is blocked already.
    static void AddSfxLimitDic(const AudioClipPtr& key, float multipleSfxLimitSec);

private:
    static Routine Co_Unblock();

    static inline bool _isInit = false;
    static inline RoutineHandle _unblocking;
    static inline OrderedMap<AudioClipPtr, GameTimer> _multipleSoundLimitDic;
};

}  // namespace Zentoria::Common
