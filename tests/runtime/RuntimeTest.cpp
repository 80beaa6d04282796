/*
 * Runs the launched game and checks how the camera, time scale, effect pool and sounds behave when
 * requests overlap. Most of the tests make a second request while the first is still going on,
 * then wait and look at which one won. Camera focuses report their stages through callbacks that
 * append words to `story`, so its text shows both what happened and in what order.
 */
#include "app/audio/AudioManager.h"
#include "data/statics/SoundData.h"
#include "economy/buildings/CampTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/pools/FXPool.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria {
namespace {

class RuntimeTest : public CampTest {
protected:
    /// Notes its start, its arrival and its return in `story`.
    void Focus(int building, const std::string& name) {
        // The callback owns its word because it runs after `Focus` has returned.
        const auto note = [this](std::string word) -> Callback<> {
            return [this, word = std::move(word)] { story += word + ' '; };
        };
        CameraManager::ReserveFocusCamera(building, &Building(building).GetNode(), 0.5f, note("to" + name),
                                          note("at" + name), note("back"));
    }

    std::string story;
};

TEST_F(RuntimeTest, WaitingFocusesAreShownInTurnAndOnlyOnceEach) {
    Begin();
    // Holding the camera lets the requests queue up. The second one for the mill is dropped, and
    // "back" comes once, since the camera goes from the mill straight on to the quarry.
    CameraManager::SetIsWaitMove(true);
    Focus(MillId, "Mill");
    Focus(QuarryId, "Quarry");
    Focus(MillId, "MillAgain");
    Wait(1.0);
    EXPECT_EQ(story, "");

    CameraManager::SetIsWaitMove(false);
    Wait(4.0);
    EXPECT_EQ(story, "toMill atMill toQuarry atQuarry back ");
    EXPECT_EQ(CameraManager::TrackingTarget(), &Hunter().GetNode());
}

TEST_F(RuntimeTest, TheSceneryOpensForTheHunterWhileTheCameraLooksAtABuilding) {
    Begin();
    Focus(MillId, "Mill");
    Wait(0.8);
    ASSERT_EQ(CameraManager::TrackingTarget(), &Building(MillId).GetNode());
    // The camera follows the mill by now, yet the sphere must still lie around the hunter.
    const Vec4 sphere = CameraManager::MainCamera()->FocusSphere();
    EXPECT_GT(sphere.w, 0.0f);
    EXPECT_LT(Math::Distance(Vec3(sphere), Hunter().GetNode().Position()), 1.5f);
}

TEST_F(RuntimeTest, APresetViewDoesNotCutAFocusShort) {
    Begin();
    const float radius = CameraManager::Radius();
    Focus(MillId, "Mill");
    Wait(0.2);
    // Both calls fall in the middle of the focus. They may neither swallow its callbacks nor leave
    // another target or radius behind.
    CameraManager::ZoomInBuilding(&Building(ShopId).GetNode());
    CameraManager::SetCamera_InitState();
    Wait(3.0);
    EXPECT_EQ(story, "toMill atMill back ");
    EXPECT_EQ(CameraManager::TrackingTarget(), &Hunter().GetNode());
    EXPECT_FLOAT_EQ(CameraManager::Radius(), radius);
}

TEST_F(RuntimeTest, AStopHoldsTheHunterAndTheSlowMotionGoesOnAfterIt) {
    Begin();
    TimeManager::StartSlowMotion(2.0f, 0.25f);
    // The later stop replaces the one of 60 seconds; otherwise the scale could not be back at 0.25
    // after 0.7 + 0.5 seconds. The slow motion runs on beneath the stop, so it is over at 2.2
    // seconds and not at 3.
    TimeManager::StartStopMotion(60.0f);
    TimeManager::StartStopMotion(1.0f);
    Push({1, 0, 0}, 0.7);
    EXPECT_LT(DistanceTo(StartPoint), 0.1f);
    Wait(0.5);
    EXPECT_EQ(TimeManager::TimeScale(), 0.25f);
    Wait(1.0);
    EXPECT_EQ(TimeManager::TimeScale(), 1.0f);
}

TEST_F(RuntimeTest, APlayingEffectIsNeverHandedOutAgain) {
    Begin();
    std::vector<FXBase*> playing;
    while (FXBase* effect = FXPool::Get(FXType::Built_Building)) {
        ASSERT_EQ(std::ranges::count(playing, effect), 0);
        // An effect must be playing before the next `Get`, as that is what marks it as taken. The
        // loop ends when the pool has none left to give.
        effect->Play();
        playing.push_back(effect);
    }
    ASSERT_FALSE(playing.empty());
    Wait(playing.front()->_timeLength + 0.1);
    EXPECT_NE(FXPool::Get(FXType::Built_Building), nullptr);
}

TEST_F(RuntimeTest, ABurstOfOneSoundIsHeardOnce) {
    Begin();
    const auto burst = [] {
        for (int hit = 0; hit < 5; ++hit) {
            SoundManager::PlaySfx(SoundData::VictoryApplause);
        }
        return std::ranges::count_if(AudioManager::Instance().GetNode().GetAllInChildren<AudioSource>(),
                                     &AudioSource::IsPlaying);
    };
    // The count takes in every source under the audio manager, so whatever is already playing has
    // to be silenced first.
    AudioManager::StopAudio_All();
    EXPECT_EQ(burst(), 1);
    Wait(0.15);
    // After 0.15 seconds the sound may start again, while the first one is still playing.
    EXPECT_EQ(burst(), 2);
}

}  // namespace
}  // namespace Zentoria
