/*
 * Runs a toast and a currency counter through simulated time and inspects their nodes between the
 * steps. What is expected depends on the moment: the toast is examined while it shows and again
 * after it has faded, and the counter while its icon is in flight, shortly after the landing and
 * once it has come to rest.
 */
#include "content/kit/ui/Counters.h"
#include "content/kit/ui/Toast.h"
#include "content/kit/ui/Ui.h"
#include "engine/scene/Scenes.h"
#include "foundation/currency/CurrencyHUDBase.h"
#include "foundation/toast/SimpleToastMessage.h"
#include "foundation/toast/SimpleToastMessageItemView.h"
#include "support/EngineTest.h"

namespace Zentoria::Content {
namespace {

class ToolkitTemplatesTest : public EngineTest {};

TEST_F(ToolkitTemplatesTest, AToastFitsTheScreenAndOnlyTheLastOneCallsBack) {
    kit::RegisterToast();
    std::string calls;
    SimpleToastMessage::Show("First", [&] { calls += "first"; });
    RunSeconds(1.0);
    SimpleToastMessage::Show("A message that is far too long for one line of even the widest of the screens we draw on",
                             [&] { calls += "second"; });
    // An empty message must neither take the place of the one on display nor call back, which is
    // why the calls end up as "second" alone.
    SimpleToastMessage::Show("", [&] { calls += "empty"; });
    RunSeconds(2.0);

    const auto& toast = *Scenes::FindFirst<SimpleToastMessageItemView>();
    EXPECT_EQ(toast._canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(toast._rtfSelf->AnchoredPosition(), Vec2(0, 50));
    EXPECT_LT(toast._rtfSelf->Width(), 720.0f);
    EXPECT_GT(toast._rtfSelf->Height(), toast._tmpMessage->PreferredHeight());
    EXPECT_EQ(calls, "");
    // After 2.0 seconds the toast was still fully opaque and had not called back. Both the fading
    // and the call have to happen within these 0.6 seconds.
    RunSeconds(0.6);
    EXPECT_EQ(toast._canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(calls, "second");
}

TEST_F(ToolkitTemplatesTest, ACountersIconsEndOnItsIconAndBounceItWhereverItStands) {
    // The least that makes a counter usable. It listens to no event, so its number changes only
    // through the call of Refresh below.
    struct Tally : CurrencyHUDBase_Long {
        void RegistEvent(const ChangeCallback&) override {}
        void UnregistEvent(const ChangeCallback&) override {}
        std::int64_t GetCurrencyValue_FromUserData() const override { return 0; }
        void PlayHaptic() override {}
    };
    const auto column = kit::Column(kit::ScreenCanvas(Node::Create("Canvas"))).At(Align::TopRight);
    Tally& tally = *Template::Make("Tally", [](Node& root) {
                        kit::LiveCounter(root.Add<Tally>());
                    })->Instantiate<Tally>(&column.GetNode());
    RunFrames();
    tally.SetSpreadPoint_FromUI(Math::Zero);
    tally.Refresh(1, false);

    const Node& icon = tally._icon->GetNode();
    // Refresh has to have sent off a particle by now, since the result of the search is
    // dereferenced without a check.
    const CurrencyParticle& flying = **std::ranges::find_if(tally._fx->_particleList, &CurrencyParticle::IsUsed);
    Vec3 lastSeen;
    // Keeps the last position at which the particle was still in use, as that is where it landed.
    // The limit of 120 frames ends the loop if it never lands.
    for (int frame = 0; frame < 120 && flying.IsUsed(); ++frame) {
        lastSeen = flying.GetNode().Position();
        RunFrames();
    }
    EXPECT_THAT(lastSeen, IsNear(icon.Position(), 50.0f));
    RunFrames(2);
    // The landing makes the icon swell within two frames, and half a second later it must be back
    // at exactly its own size.
    EXPECT_GT(icon.LocalScale().x, 1.1f);
    RunSeconds(0.5);
    EXPECT_EQ(icon.LocalScale(), Math::One);
    EXPECT_EQ(tally._valueText->GetText(), "1");
}

}  // namespace
}  // namespace Zentoria::Content
