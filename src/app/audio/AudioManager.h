#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/audio/AudioPlayInfo.h"
#include "app/audio/CacheAudio.h"
#include "app/audio/PlayOption3D.h"
#include "engine/audio/AudioListener.h"

namespace Quillfen::Core::Audio {

/// Plays all music and sound effects: one music source and a fixed pool of effect sources. It makes itself on first
/// use. A missing clip or a full pool gives a warning and an empty `AudioPlayInfo`.
class AudioManager : public Component {
public:
    static AudioManager& Instance();
    /// Does nothing once there is an instance. The last two numbers are those of `CacheAudio`.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);

    // Kept in the settings.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);

    static bool CacheAudio(std::string_view resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    static bool IsPlayingBGM();
    /// Ends the playlist and starts the clip from its beginning, even if it is the one that is playing.
    static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = true, float delay = 0.0f, bool force = false);
    static AudioPlayInfo PlayBGM(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = true,
                                 float delay = 0.0f, bool force = false);
    /// Plays the clips one after another; `loop` repeats the list.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePaths, float volume = 1.0f, float pitch = 1.0f,
                                     bool loop = true);
    /// Stops the music, whichever call started it.
    static void StopBGMList();

    static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false,
                                 float delay = 0.0f, const PlayOption3D& option3D = {});
    /// With a key for `StopAudio_TargetKey`.
    static AudioPlayInfo PlaySFX(AudioKey key, std::string_view resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(AudioKey key, const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f, const PlayOption3D& option3D = {});

    static void StopAudio_All();
    static void StopAudio_TargetKey(AudioKey key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(Vec3 worldPosition);
    /// The listener follows the target until that is gone or another is named.
    static void SetListener_AutoPositioning(Node* target);

    AudioManager(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

private:
    AudioSource* GetSource();
    bool StartBGM(const AudioClipPtr& clip, float volume, float pitch, bool loop, float delay, bool force);
    AudioPlayInfo GeneratePlayInfo(AudioKey key, AudioSource& source, float delay);
    Routine CoroutinePlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop);
    Routine CoroutineListener_AutoPositioning(Ref<Node> target);

    static inline Ref<AudioManager> _instance;

    Ref<AudioListener> _listener;
    Ref<AudioSource> _bgm;
    std::vector<Ref<AudioSource>> _sfxPool;
    int _lastPlayedIndex = -1;
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    RoutineHandle _coroutinePlayBGMList;
    RoutineHandle _coroutineListenerAutoPositioning;
};

}  // namespace Quillfen::Core::Audio
