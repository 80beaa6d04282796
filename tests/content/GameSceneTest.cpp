/*
 * Checks where a character can walk, first in the bare world layout and then in the running game.
 * One layout test bakes and loads the navigation mesh itself and asks it for paths, and the other
 * only compares the bounds of the regions with the map. The scene tests launch the game, give it
 * commands and watch how the paths or the cargo change.
 */
#include <array>

#include "content/world/Layout.h"
#include "content/world/Terrain.h"
#include "engine/navigation/NavMesh.h"
#include "play/PlayTest.h"
#include "support/EngineTest.h"

namespace Zentoria {
namespace {

using namespace Content;

// Only a complete path counts, so one that ends short of its target is a no. The corners are of no
// interest here.
bool CanWalk(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    return NavMesh::FindPath(from, to, corners) == NavMesh::PathStatus::Complete;
}

using WorldLayoutTest = EngineTest;

TEST_F(WorldLayoutTest, EverySiteCanBeWalkedToFromTheEntranceOfItsRegion) {
    ASSERT_TRUE(NavMesh::Load(BakeNavigation()));
    const BuildingSpots& spots = Layout::Buildings();
    // Indexed by stage - 1: stages 1, 2 and 5 are entered from the common start, and stages 3, 4
    // and 6 from the top of their ascent, because the mesh does not join its foot to its top.
    const std::array<Vec3, 6> entrances = {Layout::Start,          Layout::Start, spots.ladderStage3.top,
                                           spots.ladderStage4.top, Layout::Start, spots.stairStage6.top};
    for (const Layout::Region& region : Layout::Regions()) {
        for (const Layout::Site& site : region.sites) {
            // An island is reached by a leap and not on foot, so its sites are measured from the
            // landing point of the first leap.
            const Vec3 from = site.group.ends_with("Island") ? Layout::Leaps().front().to : entrances[region.stage - 1];
            EXPECT_TRUE(CanWalk(from, region.OnGround(site.at))) << site.at.x << ", " << site.at.y;
        }
    }
    for (const Ascent& ascent : {spots.ladderStage3, spots.ladderStage4, spots.stairStage6}) {
        EXPECT_TRUE(CanWalk(Layout::Start, ascent.foot));
        EXPECT_FALSE(CanWalk(ascent.foot, ascent.top)) << "The cliff can be climbed without its ladder";
    }
    EXPECT_TRUE(CanWalk(Layout::Leaps().front().to, Layout::Leaps().back().from)) << "No way off the island";
}

TEST_F(WorldLayoutTest, TheMapShowsAllTheGround) {
    for (const Layout::Region& region : Layout::Regions()) {
        // The map is a square around Center, so the farther edge on each axis decides. Bounds that
        // reach 90 to one side and 120 to the other need a MapSide of at least 240.
        const Vec2 farthest = glm::max(Layout::Center - region.bounds.min, region.bounds.max - Layout::Center);
        EXPECT_LE(std::max(farthest.x, farthest.y), Layout::MapSide / 2) << region.stage;
    }
}

using GameSceneTest = PlayTest;

TEST_F(GameSceneTest, TheStakesHoldANewcomerUntilHeHasTheDagger) {
    Launch();
    const Vec3 slimes = Layout::RegionOf(1).OnGround(Layout::RegionOf(1).FirstSite(Layout::SiteKind::Pack).at);
    Wait(3);
    EXPECT_FALSE(CanWalk(Layout::Start, slimes));
    Do("walk TutoDagger");
    EXPECT_TRUE(RunUntil([&] { return CanWalk(Layout::Start, slimes); }, 8));
    EXPECT_FALSE(CanWalk(Layout::Start, Layout::Elder)) << "The camp is open before the first fight";
}

TEST_F(GameSceneTest, AHunterWhoQuitBesideATreeChopsOnAfterTheRestart) {
    const auto wood = [this] { return State()["cargo"].value("Stackable_Wood", 0); };
    EarlierRun([&] {
        Do("play quest 6");
        // Ends at the first wood, or as soon as quest 6 is over, when waiting for more would have
        // no end.
        while (wood() == 0 && State()["quest"] == 6) {
            Do("play 0.5");
        }
        notes["wood"] = wood();
    });
    // No command follows the launch, so any wood beyond the noted count comes from the hunter
    // going on by himself.
    Launch();
    Wait(8);
    EXPECT_GT(wood(), notes["wood"].get<int>());
}

}  // namespace
}  // namespace Zentoria
