/*
 * Draws many times from the two random helpers and checks the guarantees that hold whatever the
 * random numbers are, plus one share that holds within a wide margin.
 */
#include <array>
#include <map>
#include <set>

#include "runtime/ReliableRateCalculater.h"
#include "runtime/WeightedRandomPicker.h"
#include "support/EngineTest.h"

namespace Zentoria {
namespace {

using RandomHelpers = EngineTest;

TEST_F(RandomHelpers, EveryBlockOfRollsStaysWithinItsGuarantees) {
    // Ten draws at 0.25 should succeed 2.5 times, so a block may hold 2 or 3 and nothing else. The
    // sets are compared whole: both values must turn up within the 200 blocks. A rate above 1
    // counts as certain.
    const auto cases = std::to_array<std::pair<float, std::set<int>>>(
        {{0.25f, {2, 3}}, {0.3f, {3}}, {0.05f, {0, 1}}, {0.0f, {0}}, {1.7f, {10}}});
    ReliableRateCalculater chance;
    for (const auto& [rate, expected] : cases) {
        chance.GetNextResult();  // A new rate must start a new block.
        chance.SetRate(rate);
        std::set<int> seen;
        for (int block = 0; block < 200; ++block) {
            int successes = 0;
            for (int draw = 0; draw < 10; ++draw) {
                successes += chance.GetNextResult();
            }
            seen.insert(successes);
        }
        EXPECT_EQ(seen, expected) << rate;
    }
}

TEST_F(RandomHelpers, PicksFollowTheWeightsAndRefusedChangesLeaveThemAlone) {
    WeightedRandomPicker<char> picker;
    EXPECT_EQ(picker.RandomPick(), '\0');
    picker.Add('a', 1.0);
    picker.Add('b', 5.0);
    picker.Add('c', 3.0);
    picker.Add('d', 2.0);
    picker.ModifyWeight('b', 0.0);
    picker.Remove('d');

    // Five refusals, one error each: a duplicate, two negative weights, and a change and a removal
    // of the missing 'd'.
    picker.Add('a', 9.0);
    picker.Add('e', -1.0);
    picker.ModifyWeight('c', -1.0);
    picker.ModifyWeight('d', 1.0);
    picker.Remove('d');
    EXPECT_THAT(TakeErrors(), testing::SizeIs(5));

    std::string picked;
    // What remains is a = 1, b = 0 and c = 3. 'a' covers the range below 1, 'c' starts at 1.0
    // itself, and numbers outside 0 to 4 go to the nearest end.
    for (const double rand : {-2.0, 0.5, 1.0, 3.99, 4.0, 50.0}) {
        picked += picker.RandomPick(rand);
    }
    EXPECT_EQ(picked, "aacccc");

    std::map<char, int> counts;
    for (int pick = 0; pick < 4000; ++pick) {
        ++counts[picker.RandomPick()];
    }
    EXPECT_EQ(counts.size(), 2u);
    // A quarter of 4000 is 1000, and the standard deviation is about 27, so 150 leaves ample room.
    EXPECT_NEAR(counts['a'], 1000, 150);
}

}  // namespace
}  // namespace Zentoria
