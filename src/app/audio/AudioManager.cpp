/*
 * Plays music through one source and effects through a fixed pool, behind static methods that
 * create the single manager when first needed. A path is first turned into a clip by the cache and
 * then takes the same way as a clip passed in directly. What starts is entered in a play list
 * under a key, by which it can be stopped later. Music lists and the moving listener run as
 * coroutines, and starting a new one stops the one before.
 */
#include "app/audio/AudioManager.h"

#include "engine/core/Settings.h"

namespace Quillfen::Core::Audio {
namespace {

constexpr std::string_view MuteMusicKey = "IsMuteBGM";
constexpr std::string_view MuteEffectsKey = "IsMuteSFX";
constexpr int MusicPriority = 200;

}  // namespace

// Runs inside `Init`, before `_instance` is set. The mute getters can be called here because they
// read only the settings; going through `Instance` would start building a second manager.
AudioManager::AudioManager(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
    : _listener(GetNode().AddChild("Listener").Add<AudioListener>()),
      _bgm(GetNode().AddChild("BGM").Add<AudioSource>()),
      _cachedAudio(autoClearCondition, autoClearTargetCount) {
    _bgm->priority = MusicPriority;
    _bgm->SetMute(IsMuteBGM());

    Node& pool = GetNode().AddChild("SFXPool");
    for (int index = 0; index < sfxPoolingCount; ++index) {
        AudioSource& source = pool.AddChild(fmt::format("SFX_{:02}", index)).Add<AudioSource>();
        source.SetMute(IsMuteSFX());
        _sfxPool.emplace_back(source);
    }
}

// Any static method may be the first to get here, and then the manager is made with the default
// counts.
AudioManager& AudioManager::Instance() {
    Init();
    return *_instance;
}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    // Once a manager exists the arguments are ignored, so a call that chooses the pool size has to
    // come before any other use.
    if (!_instance) {
        Node& node = Node::Create("AudioManager");
        node.KeepAcrossScenes();
        _instance = node.Add<AudioManager>(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    }
}

bool AudioManager::IsMuteBGM() {
    return Settings::GetInt(MuteMusicKey) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
    Settings::SetInt(MuteMusicKey, mute ? 1 : 0);
    Instance()._bgm->SetMute(mute);
}

bool AudioManager::IsMuteSFX() {
    return Settings::GetInt(MuteEffectsKey) == 1;
}

void AudioManager::SetIsMuteSFX(bool mute) {
    // Stored as well as applied, because the constructor takes the state of new sources from the
    // settings.
    Settings::SetInt(MuteEffectsKey, mute ? 1 : 0);
    for (const Ref<AudioSource>& source : Instance()._sfxPool) {
        source->SetMute(mute);
    }
}

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Sounds are stopped first, so that no source is still playing a clip when the cache lets go
    // of it.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

bool AudioManager::IsPlayingBGM() {
    return Instance()._bgm->IsPlaying();
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    StopBGMList();
    const std::shared_ptr<ClipInfo> cached = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    AudioPlayInfo play = cached ? PlayBGM(cached->Clip(), volume, pitch, loop, delay, force) : AudioPlayInfo();
    // Only a play that really started is chained to its cache entry. `cached` is set in that case,
    // since without it the play is empty.
    if (play.Source() != nullptr) {
        cached->Chain(play.Source());
    }
    return play;
}

AudioPlayInfo AudioManager::PlayBGM(const AudioClipPtr& clip, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    // Ends a running list before the source is used. Left waiting, its coroutine would start its
    // next clip on the same source as soon as this one stopped.
    StopBGMList();
    AudioManager& self = Instance();
    return self.StartBGM(clip, volume, pitch, loop, delay, force) ? self.GeneratePlayInfo(nullptr, *self._bgm, delay)
                                                                  : AudioPlayInfo();
}

// Stops the old list's coroutine but not the source, so music that is already playing goes on
// until the first clip of the new list replaces it. The paths are moved into the coroutine, which
// outlives this call.
AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    AudioManager& self = Instance();
    self._coroutinePlayBGMList.Stop();
    self._coroutinePlayBGMList =
        self.StartRoutine(self.CoroutinePlayBGMList(std::move(resourcePaths), volume, pitch, loop));
    return self.GeneratePlayInfo(nullptr, *self._bgm, 0.0f);
}

void AudioManager::StopBGMList() {
    Instance()._coroutinePlayBGMList.Stop();
    Instance()._bgm->Stop();
}

// Without a key the sound is filed under the manager itself, together with the music. Pass a key
// to be able to stop a group of sounds on its own.
AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(nullptr, resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioClipPtr& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(nullptr, clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, std::string_view resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    const std::shared_ptr<ClipInfo> cached = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    AudioPlayInfo play = cached ? PlaySFX(key, cached->Clip(), volume, pitch, loop, delay, option3D) : AudioPlayInfo();
    if (play.Source() != nullptr) {
        cached->Chain(play.Source());
    }
    return play;
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, const AudioClipPtr& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    // The clip is checked first, so a null one neither takes a source from the pool nor logs that
    // the pool is too small.
    AudioSource* source = clip ? Instance().GetSource() : nullptr;
    if (source == nullptr) {
        return {};
    }
    // A source from the pool still has the settings of its last sound, so every one of them is set
    // again before playing.
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    source->Play(delay);
    return Instance().GeneratePlayInfo(key, *source, delay);
}

void AudioManager::StopAudio_All() {
    // Reaches music as well as effects, because both are entered in the play list by
    // `GeneratePlayInfo`.
    Instance()._playList.StopAll();
}

void AudioManager::StopAudio_TargetKey(AudioKey key) {
    Instance()._playList.Stop(key);
}

void AudioManager::SetListener_Position(Vec3 worldPosition) {
    if (const AudioListener* listener = Instance()._listener) {
        listener->GetNode().SetPosition(worldPosition);
    }
}

// A null target ends the following: the old coroutine is stopped, and the new one logs a warning
// and finishes, leaving the listener where it was.
void AudioManager::SetListener_AutoPositioning(Node* target) {
    AudioManager& self = Instance();
    self._coroutineListenerAutoPositioning.Stop();
    self._coroutineListenerAutoPositioning = self.StartRoutine(self.CoroutineListener_AutoPositioning(target));
}

// Searches in a circle from the source after the last one used, so the sources take turns. With 4
// sources and 2 used last, it tries 3, 0, 1 and then 2. An empty pool skips the loop, and with it
// the division by zero. The caller gets null when all are busy.
AudioSource* AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (_sfxPool[index] && !_sfxPool[index]->IsPlaying()) {
            _lastPlayedIndex = index;
            return _sfxPool[index];
        }
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

bool AudioManager::StartBGM(const AudioClipPtr& clip, float volume, float pitch, bool loop, float delay, bool force) {
    if (!clip) {
        return false;
    }
    _bgm->SetVolume(volume);
    _bgm->SetPitch(pitch);
    _bgm->SetLoop(loop);
    if (_bgm->IsPlaying() && _bgm->Clip() == clip && !force) {
        return false;
    }
    _bgm->SetClip(clip);
    _bgm->Play(delay);
    return true;
}

// A null key is replaced by the manager's own address, so the entry can still be found.
AudioPlayInfo AudioManager::GeneratePlayInfo(AudioKey key, AudioSource& source, float delay) {
    AudioPlayInfo play(source, delay);
    _playList.Add(key != nullptr ? key : this, play);
    return play;
}

Routine AudioManager::CoroutinePlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch,
                                           bool loop) {
    // Paths that are empty or give no clip are left out. The entries are kept rather than the
    // clips, and each is asked for its clip again when its turn comes.
    std::vector<std::shared_ptr<ClipInfo>> clips;
    for (const std::string& path : resourcePaths) {
        if (auto cached = path.empty() ? nullptr : _cachedAudio.GetClipInfo(path, false)) {
            clips.push_back(std::move(cached));
        }
    }
    // A round in which nothing sounds (the cache was emptied meanwhile) ends even a looping list.
    for (bool again = true; again;) {
        again = false;
        for (const std::shared_ptr<ClipInfo>& cached : clips) {
            // Each clip plays without looping, since otherwise the wait below would not end;
            // repeating is left to the outer loop. Forcing the start lets the same clip stand
            // twice in a row.
            if (StartBGM(cached->Clip(), volume, pitch, false, 0.0f, true) && _bgm->IsPlaying()) {
                // Set only when something sounds and a wait follows. A looping list that set it
                // regardless could go round forever without giving control back to the game.
                again = loop;
                co_await WaitUntil([this] { return !_bgm->IsPlaying(); });
            }
        }
    }
}

Routine AudioManager::CoroutineListener_AutoPositioning(Ref<Node> target) {
    if (!_listener) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    } else if (!target) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    }
    // Both are tested again after each frame, so the loop ends once the listener or the target is
    // gone.
    while (_listener && target) {
        _listener->GetNode().SetPosition(target->Position());
        co_await NextFrame();
    }
}

}  // namespace Quillfen::Core::Audio
