/*
 * Puts jumps and a thrown weapon in the yard and checks where the hunter lands and when he may
 * pick things up. He already stands where the jumps are added, so they start without input.
 * RideShortCut then follows him from take-off to landing, and the tests compare his position with
 * where he began.
 */
#include "content/economy/Places.h"
#include "content/scenes/GameLayers.h"
#include "economy/LootTest.h"
#include "economy/interaction/FieldWeapon.h"
#include "engine/physics/Collider.h"

namespace Zentoria {
namespace {

class FieldObjectTest : public LootTest {
protected:
    /// Gives the greatest height that he reached.
    float RideShortCut() {
        float highest = 0.0f;
        // Needed first: before he has taken off, the wait below would end on its first check.
        EXPECT_TRUE(RunUntil([] { return Hunter().UsingShortCut(); }, 1.0));
        EXPECT_TRUE(RunUntil(
            [&] {
                highest = std::max(highest, Hunter().Position().y);
                return !Hunter().UsingShortCut();
            },
            2.0));
        return highest;
    }
};

TEST_F(FieldObjectTest, AJumpArcsToItsEndAndHandsControlBack) {
    Begin();
    const Vec3 start = Hunter().Position();
    const Vec3 leap{2.5f, 0.0f, 0.0f};
    Content::AddJump(Yard(), {}, leap);
    EXPECT_GT(RideShortCut(), start.y + 1.0f);
    Wait(1.0);
    EXPECT_THAT(Hunter().Position(), IsNear(start + leap, 0.15f));

    // A drag 100 up the screen. He must walk again within 0.3 seconds, which proves that the jump
    // has let go of him.
    Game().Press({360.0f, 500.0f});
    Game().Move({360.0f, 400.0f});
    Wait(0.3);
    EXPECT_LT(Hunter().Position().z, start.z - 0.5f);
}

TEST_F(FieldObjectTest, ALedgeJumpLandsAsFarAlongAsItBegan) {
    Begin();
    const Vec3 start = Hunter().Position();
    const Vec3 leap{0.0f, 0.0f, -2.0f};
    const ShortCutLineObject& ledge = Content::AddLedgeJump(Yard(), {-1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, leap);
    RideShortCut();
    EXPECT_THAT(Hunter().Position(), IsNear(start + leap, 0.15f));
    // A point 9 along is held to the end of the ledge at 3, and its offset of 1 across the ledge
    // is dropped.
    EXPECT_THAT(ledge.GetEndPos(start + Vec3(9.0f, 0.0f, 1.0f)), IsNear(start + leap + Vec3(3.0f, 0.0f, 0.0f)));
}

TEST_F(FieldObjectTest, AThrownWeaponIsTakenOnlyOnceItHasLanded) {
    Begin();
    Node& node = Yard();
    node.SetLayer(Content::GameLayers::Place);
    const Ref<FieldWeapon> weapon = node.Add<FieldWeapon>();
    weapon->_weaponID = 1001;
    // The radius of 5 covers him all through the throw of 2, so just the flight itself can delay
    // the pick-up.
    weapon->_col = node.Add<SphereCollider>(5.0f);
    weapon->_col->SetTrigger(true);
    int takes = 0;
    weapon->OnEatItem = [&] { ++takes; };

    weapon->SpitOut(Hunter().Position(), 2.0f);
    Wait(1.4);
    EXPECT_EQ(takes, 0);
    Wait(2.0);
    EXPECT_EQ(takes, 1);
    // The reference turns false once the weapon is destroyed.
    EXPECT_FALSE(weapon);
    EXPECT_NE(Hunter().MainWeapon(), nullptr);
}

}  // namespace
}  // namespace Zentoria
