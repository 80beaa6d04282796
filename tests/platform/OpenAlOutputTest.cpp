/*
 * Plays a generated tone through an OpenAL loopback device and judges the rendered samples, then
 * checks in child processes what opening a device prints. The fixture hands the device to the
 * engine as its audio output, and the tests change the source, let engine time run and measure the
 * peaks. Successive measurements in a test form one timeline, so their order and lengths matter.
 */
#include "platform/OpenAlOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int SampleRate = 44'100;
constexpr float Silence = 1e-3f;

class OpenAlOutputTest : public EngineTest {
protected:
    void SetUp() override {
        auto opened = OpenAlOutput::OpenLoopback(SampleRate);
        ASSERT_NE(opened, nullptr);
        // Taken before the move, since the output passes to `Install` while `Listen` still needs
        // the concrete type to call `Render`.
        device = opened.get();
        AudioOutput::Install(std::move(opened));
        source.SetClip(std::make_shared<AudioClip>("Tone", 1.0f, [](std::span<float> samples, int sampleRate) {
            for (std::size_t index = 0; index < samples.size(); ++index) {
                samples[index] = 0.5f * std::sin(2.0f * Math::Pi * 440.0f * index / sampleRate);
            }
        }));
    }

    /// Plays on, and gives the peaks on the left and on the right in the second half of that time.
    Vec2 Listen(float seconds = 0.1f) {
        // Engine time runs first, so that changes to the source reach the device before its
        // samples are drawn. For 0.1 s, 4410 stereo frames follow, which is 8820 floats.
        RunSeconds(seconds);
        std::vector<float> stereo(2 * Math::Truncate(seconds * SampleRate));
        device->Render(stereo);
        Vec2 peaks;
        // Left and right samples alternate, so even indexes are left. The first half is skipped to
        // give a change time to take effect.
        for (std::size_t index = stereo.size() / 2; index < stereo.size(); ++index) {
            peaks[index % 2] = std::max(peaks[index % 2], std::abs(stereo[index]));
        }
        return peaks;
    }

    OpenAlOutput* device = nullptr;
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(OpenAlOutputTest, VolumeMuteAndPauseReachASoundThatIsPlaying) {
    source.Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.2f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen().x, full / 2.0f, 0.01f);
    source.SetMute(true);
    EXPECT_LT(Listen().x, Silence);
    source.SetMute(false);

    // Two seconds outlast the one-second clip, so hearing the tone again afterwards proves that
    // the pause held its position.
    Application::SetPaused(Application::PauseReason::Background, true);
    EXPECT_LT(Listen(2.0f).x, Silence);
    Application::SetPaused(Application::PauseReason::Background, false);
    EXPECT_NEAR(Listen().x, full / 2.0f, 0.01f);
    source.GetNode().SetActive(false);
    EXPECT_LT(Listen().x, Silence);
}

TEST_F(OpenAlOutputTest, ASoundWaitsForItsDelayAndEndsSoonerAtAHigherPitch) {
    source.SetPitch(2.0f);
    source.Play(0.25f);
    // At double pitch the one-second clip lasts 0.5 s, so it sounds from 0.25 to 0.75 s. The three
    // calls end at 0.2, 0.6 and 0.8 s; the middle one measures from 0.4 s.
    EXPECT_LT(Listen(0.2f).x, Silence);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Listen(0.4f).x, 0.2f);
    Listen(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(OpenAlOutputTest, ASoundInTheWorldIsHeardFromItsSideAndFadesWithDistance) {
    source.SetSpatial({.blend = 1.0f, .dopplerLevel = 0.0f});
    source.GetNode().SetPosition({1, 0, 0});
    source.Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 4.0f * near.x);
    // Four times as far and on the other side, the left peak should be a quarter of the earlier
    // right one.
    source.GetNode().SetPosition({-4, 0, 0});
    EXPECT_NEAR(Listen().x, near.y / 4.0f, 0.01f);
}

struct SoundSetup {
    const char* drivers;
    std::string_view says;  ///< On standard error.
};

class SoundDeviceTest : public testing::TestWithParam<SoundSetup> {};

// Each in a process of its own: OpenAL reads its settings once.
TEST_P(SoundDeviceTest, AStartSaysOneLineWithoutADeviceAndNothingWithOne) {
    // This style runs the test binary anew for the child instead of only forking, so no OpenAL
    // state is inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SoundSetup setup = GetParam();
    const std::filesystem::path noCards = std::filesystem::temp_directory_path() / "zentoria-no-sound-cards.conf";
    std::ofstream(noCards).flush();
    // The child exits with 0 only if a device opened exactly when no text is expected. `Eq`
    // compares the whole of standard error, so an extra line fails too.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", setup.drivers, 1);
            setenv("ALSA_CONFIG_PATH", noCards.c_str(), 1);
            unsetenv("ALSOFT_LOGLEVEL");
            const bool opened = OpenAlOutput::Open() != nullptr;
            std::exit(opened == setup.says.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), testing::Eq(std::string(setup.says)));
}

INSTANTIATE_TEST_SUITE_P(Devices, SoundDeviceTest,
                         testing::Values(SoundSetup{"alsa", "No sound device; playing silent.\n"},
                                         SoundSetup{"null", ""}));

}  // namespace
}  // namespace Platform
