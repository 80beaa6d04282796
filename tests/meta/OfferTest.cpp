/*
 * Follows the rewarded video offer from its appearance through its countdown to the payout, or to
 * the loss of it when the video is closed early. Wealth adds gold and gems, so the tests need not
 * know which of the two an offer pays.
 */
#include "engine/ui/Button.h"
#include "gear/GearTest.h"
#include "meta/lobby/offer/IngameRVManager.h"
#include "meta/lobby/offer/IngameRVView.h"
#include "runtime/NumberFormat.h"

namespace Zentoria {
namespace {

class OfferTest : public GearTest {
protected:
    static RVButton& Offer() { return *ViewManager::GetView<IngameRVView>()->_rvButton; }
    static bool IsOffered() { return Offer().BTN_Button->GetNode().IsActiveInHierarchy(); }
    static std::int64_t Wealth() { return Owned(Stackable_Gold) + Owned(Stackable_Gem); }

    void WaitForOffer() {
        ASSERT_TRUE(RunUntil(&IsOffered, 130));
        Wait(0.5);
    }
};

TEST_F(OfferTest, ItComesCountsDownAndGoesAndPaysWhatItShowedHoweverLongTheVideoTakes) {
    BeginWithMenus();
    EXPECT_FALSE(IsOffered());
    WaitForOffer();
    // Half a second has passed since the offer came, so a countdown from 30 reads 29. Ten seconds
    // later it reads 19, and after twenty more it has run out.
    EXPECT_TRUE(Shows("29s"));
    Wait(10.0);
    EXPECT_TRUE(Shows("19s"));
    Shot("offer");
    Wait(20.0);
    EXPECT_FALSE(IsOffered());

    WaitForOffer();
    const std::string shown = Offer().TMP_Price->GetText();
    Press({"BTN_Offer"});
    EXPECT_FALSE(IsOffered());
    Shot("offer_video");
    // Longer than the offer itself would have lasted. Nothing is paid until the video is closed,
    // and then exactly the amount that was on the button.
    Wait(100.0);
    EXPECT_EQ(Wealth(), 0);
    Tap("BTN_CloseAd");
    Wait(1.0);
    EXPECT_EQ(Exrensions::To1000KFormat(Wealth()), shown);
}

TEST_F(OfferTest, AVideoClosedEarlyPaysNothingAndUsesTheOfferUp) {
    Begin();
    WaitForOffer();
    Press({"BTN_Offer", "BTN_CloseAd"});
    Wait(0.6);
    EXPECT_TRUE(Shows("AD Play Failure"));
    EXPECT_EQ(Wealth(), 0);
    EXPECT_FALSE(IsOffered());
}

}  // namespace
}  // namespace Zentoria
