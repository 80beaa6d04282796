/*
 * Checks how sound effects, music and the clip cache behave without a sound device; synthesising
 * any of the registered clips fails the test. Clips last one second and the tests move time
 * themselves, so a wait of 1.1 seconds puts an unlooped sound just past its end.
 */
#include "app/audio/AudioManager.h"

#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    /// The clips "0" to "19" last a second each.
    AudioManagerTest() {
        for (int index = 0; index < 20; ++index) {
            Resources::Register<AudioClip>(std::to_string(index), [index] {
                return std::make_shared<AudioClip>(std::to_string(index), 1.0f, [](std::span<float>, int) {
                    ADD_FAILURE() << "A sound was synthesised without a device";
                });
            });
        }
    }
};

TEST_F(AudioManagerTest, EffectSourcesAreHandedOutInTurnAndAFullPoolDropsTheNewSound) {
    AudioManager::Init(3);
    ASSERT_TRUE(AudioManager::CacheAudio("0", true));
    // This play takes SFX_00 and frees it at once. The turn still moves on, which is why the loop
    // below starts at SFX_01.
    AudioManager::PlaySFX("0").Stop();
    for (const char* expected : {"SFX_01", "SFX_02", "SFX_00"}) {
        EXPECT_EQ(AudioManager::PlaySFX("0").Source()->GetNode().Name(), expected);
    }
    // No time has passed, so the three sources are still busy and the fourth sound gets none.
    EXPECT_EQ(AudioManager::PlaySFX("1").Source(), nullptr);
    RunSeconds(1.1);
    EXPECT_TRUE(AudioManager::PlaySFX("1").IsPlaying());
    EXPECT_FALSE(AudioManager::PlaySFX("no such clip").IsPlaying());
}

TEST_F(AudioManagerTest, StoppingAKeyOrAnOldPlayLeavesOtherSoundsAlone) {
    AudioManager::Init(2);
    const AudioPlayInfo ended = AudioManager::PlaySFX("0");
    RunSeconds(1.1);
    const AudioPlayInfo keyed = AudioManager::PlaySFX(this, "1", 1.0f, 1.0f, true);
    const AudioPlayInfo other = AudioManager::PlaySFX("0", 1.0f, 1.0f, true);
    // With two sources the third play comes back to the first one, so `ended` and `other` now
    // refer to the same source.
    ASSERT_EQ(other.Source(), ended.Source());
    RunSeconds(5.0);
    EXPECT_TRUE(keyed.IsPlaying());

    ended.Stop();
    AudioManager::StopAudio_TargetKey(this);
    EXPECT_FALSE(keyed.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioManagerTest, AFullCacheKeepsWhatIsPlayingAndWhatWasPlayedMost) {
    CacheAudio cache(4, 2);  // Raised to 16 and 8.
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    const auto play = [&](int index, int times) {
        const auto info = cache.GetClipInfo(std::to_string(index), false);
        source.SetClip(info->Clip());
        source.Play();
        for (int time = 0; time < times; ++time) {
            info->Chain(&source);
        }
    };
    // Clip N is chained N + 1 times. Counting down leaves "0", the least played, as the clip on
    // the source.
    for (int index = 14; index >= 0; --index) {
        play(index, index + 1);
    }
    ASSERT_EQ(cache.Count(), 15);

    cache.Cache("15", false);
    // The sixteenth clip triggers a trim to eight: "0" because it is playing, the new "15", and
    // "9" to "14" as the most played.
    EXPECT_EQ(cache.Count(), 8);
    for (const char* kept : {"0", "9", "14", "15"}) {
        EXPECT_TRUE(cache.Contains(kept)) << kept;
    }
    cache.ClearAudio_BasedOnPriority(0);
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(AudioManagerTest, APlaylistSkipsMissingClipsLoopsAndYieldsToOtherMusic) {
    Settings::SetInt("IsMuteBGM", 1);
    const AudioSource& music = *AudioManager::PlayBGMList({"1", "", "missing", "2"}).Source();
    EXPECT_TRUE(music.Mute());
    for (const char* expected : {"1", "2", "1"}) {
        EXPECT_EQ(music.Clip()->Name(), expected);
        RunSeconds(1.1);
    }

    AudioManager::PlayBGM("3", 1.0f, 1.0f, false);
    RunSeconds(0.8);
    AudioManager::PlayBGM("3", 1.0f, 1.0f, false);
    RunSeconds(0.8);
    // At 1.6 seconds the first play would be over; the restart at 0.8 lasts until 1.8.
    EXPECT_TRUE(AudioManager::IsPlayingBGM()) << "The same clip did not restart";
    RunSeconds(0.3);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

}  // namespace
}  // namespace Quillfen
