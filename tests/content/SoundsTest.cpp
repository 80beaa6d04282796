/*
 * Registers the sound effects and the music, then checks the samples of each clip by themselves
 * and, through a set of all those heard before, against the other clips.
 */
#include "content/sounds/Sounds.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace Zentoria::Content {
namespace {

using namespace Engine;

TEST(SoundsTest, EveryClipIsAudibleUnclippedFreeOfClicksAndUnlikeTheOthers) {
    RegisterSoundEffects();
    RegisterMusic();
    std::set<std::vector<float>> heard;
    for (const std::string& path : Resources::Paths<AudioClip>()) {
        SCOPED_TRACE(path);
        const auto clip = Resources::Load<AudioClip>(path);
        const std::span<const float> samples = clip->Samples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
        EXPECT_GT(std::ranges::max(samples), 0.03f);
        // A clip ends close to the level at which it starts, so playing it again directly leaves
        // no audible jump at the seam.
        EXPECT_NEAR(samples.front(), samples.back(), 0.03f);
        EXPECT_TRUE(heard.emplace(samples.begin(), samples.end()).second);
    }
    EXPECT_GT(heard.size(), 90);
}

}  // namespace
}  // namespace Zentoria::Content
