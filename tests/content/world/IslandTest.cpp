/*
 * Samples the ground of each layout region on a 0.7 grid and requires that every sample inside the
 * region has a floor at the region's own height and is not covered by higher ground or a bank.
 */
#include "content/world/scenery/Island.h"

#include <gtest/gtest.h>

namespace Zentoria::Content::scenery {
namespace {

TEST(IslandTest, NobodyWalksOverWaterOrInsideABank) {
    // Holds one island per region in the same order. Stages count from 1, so stage 3 is
    // islands[2].
    const std::vector<Island> islands(Layout::Regions().begin(), Layout::Regions().end());
    for (const Layout::Region& region : Layout::Regions()) {
        EXPECT_FALSE(islands[region.stage - 1].landmarks.empty()) << "stage " << region.stage;
        for (Vec2 at = region.bounds.min; at.y < region.bounds.max.y; at.y += 0.7f) {
            for (at.x = region.bounds.min.x; at.x < region.bounds.max.x; at.x += 0.7f) {
                if (Layout::EdgeDistance(region, at) >= 0.0f) {
                    continue;
                }
                bool hasFloor = false;
                bool isBuried = false;
                for (const Island& island : islands) {
                    // Level neighbours meet at a seam, where each is just about zero.
                    hasFloor |= island.region.height == region.height && island.land.At(at) < 0.05f;
                    // Higher ground buries a point only if the point lies more than 0.05 inside
                    // it, so a shared border does not count. At equal height only a bank can bury
                    // it.
                    isBuried |= island.region.height > region.height
                                    ? island.land.At(at) < -0.05f
                                    : island.region.height == region.height && island.bank.At(at) < 0.0f;
                }
                ASSERT_TRUE(hasFloor && !isBuried) << "stage " << region.stage << " at " << at.x << ", " << at.y
                                                   << (hasFloor ? " is buried" : " has no floor");
            }
        }
    }
}

}  // namespace
}  // namespace Zentoria::Content::scenery
