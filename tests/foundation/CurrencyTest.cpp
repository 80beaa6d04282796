/*
 * Runs currency counters and their icon effect through time and checks which number is on screen
 * at each stage. A purse stores an amount and raises an event; the counter listens, reads the
 * amount back and either counts up by itself or lets icons carry the rise. Counters can share a
 * purse, so they also compete for the animation. Nodes are wired by hand while inactive and
 * switched on last.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/currency/CurrencyEffector.h"
#include "foundation/currency/CurrencyHUDBase_BigInt.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

template <class T>
struct Purse {
    // The amount is stored before the event goes out, so a listener that reads the purse during
    // the call finds the new value.
    void Set(T value) {
        amount = value;
        changed(value);
    }

    T amount{};
    Event<T> changed;
};

template <class T>
class PurseCounter : public CurrencyHUD<T> {
public:
    explicit PurseCounter(std::shared_ptr<Purse<T>> purse) : _purse(std::move(purse)) {}

    const std::string& Shown() const { return this->_valueText->GetText(); }

    int arrivals = 0;
    int pulses = 0;

private:
    void RegistEvent(const Callback<T>& callback) override { _purse->changed += callback; }
    void UnregistEvent(const Callback<T>& callback) override { _purse->changed -= callback; }
    T GetCurrencyValue_FromUserData() const override { return _purse->amount; }
    void PlayHaptic() override { ++pulses; }
    void _OnAbsorbParticle() override { ++arrivals; }

    std::shared_ptr<Purse<T>> _purse;
};

CurrencyEffector& AddEffector(Node& parent) {
    Node& node = parent.AddChild("Fx");
    node.Add<RectTransform>();
    auto& fx = node.Add<CurrencyEffector>();
    fx._particleOrigin = Template::Make("Particle", [](Node& root) {
        auto& particle = root.Add<CurrencyParticle>();
        particle._group = root.Add<CanvasGroup>();
        particle._rectTransform = root.GetRect();
    });
    fx._spread_CenterPoint = node.AddChild("Spread").Add<RectTransform>();
    fx._absorb_CenterPoint = node.AddChild("Absorb").Add<RectTransform>();
    return fx;
}

std::vector<Vec3> FlyingIcons(const CurrencyEffector& fx) {
    std::vector<Vec3> positions;
    for (const CurrencyParticle* particle : fx._particleList) {
        if (particle->IsUsed()) {
            positions.push_back(particle->GetNode().Position());
        }
    }
    return positions;
}

class CurrencyTest : public EngineTest {
protected:
    enum class Fx { With, Without };

    template <class T>
    PurseCounter<T>& AddCounter(const std::shared_ptr<Purse<T>>& purse, Fx fx = Fx::With) {
        Node& node = canvas.AddChild("Counter");
        // Off while the fields are filled, so the counter becomes active with its text and
        // effector in place. The effector hangs below this node, so hiding the counter hides it
        // too.
        node.SetActive(false);
        auto& counter = node.Add<PurseCounter<T>>(purse);
        counter._valueText = node.Add<Text>();
        counter._fx = fx == Fx::With ? &AddEffector(node) : nullptr;
        node.SetActive(true);
        return counter;
    }

    Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
    std::shared_ptr<Purse<std::int64_t>> gold = std::make_shared<Purse<std::int64_t>>();
};

TEST_F(CurrencyTest, TheTextWaitsForTheIconsAndEndsAtTheAmount) {
    auto& counter = AddCounter(gold);
    counter.SetSpreadPoint_FromUI({0, -400, 0});
    gold->Set(100);
    EXPECT_THAT(FlyingIcons(*counter._fx),
                testing::AllOf(testing::SizeIs(30), testing::Each(IsNear(Vec3(0, -400, 0)))));
    // At 0.6 s the icons are still on their way and the text stands at 0; at 0.95 s it is
    // part-way, and at 1.45 s it has reached 100.
    RunSeconds(0.6);
    EXPECT_EQ(counter.Shown(), "0");
    RunSeconds(0.35);
    EXPECT_THAT(std::stoi(counter.Shown()), testing::AllOf(testing::Gt(10), testing::Lt(90)));
    RunSeconds(0.5);
    EXPECT_EQ(counter.Shown(), "100");
    EXPECT_EQ(counter.arrivals, 30);
    EXPECT_THAT(counter.pulses, testing::AllOf(testing::Ge(2), testing::Le(5)));
}

TEST_F(CurrencyTest, TwoChangesInOneFrameBothShowAndOnlyTheNewestCounterAnimates) {
    auto& older = AddCounter(gold);
    auto& newer = AddCounter(gold);
    gold->Set(5);
    gold->Set(6);
    EXPECT_EQ(older.Shown(), "6");
    // The rise from 0 to 5 brings 4 icons and the one from 5 to 6 brings 1; both batches are in
    // flight together.
    EXPECT_EQ(FlyingIcons(*newer._fx).size(), 4 + 1);
    RunSeconds(2.0);
    EXPECT_EQ(newer.Shown(), "6");

    EXPECT_EQ(CurrencyHUDBase_Long::GetFocusedHUD(typeid(newer)), &newer);
    newer.GetNode().SetActive(false);
    EXPECT_EQ(CurrencyHUDBase_Long::GetFocusedHUD(typeid(newer)), &older);
}

TEST_F(CurrencyTest, LargeAmountsKeepEveryDigit) {
    auto& counter = AddCounter(gold, Fx::Without);
    gold->Set(123'456'789);
    RunSeconds(0.5);
    EXPECT_EQ(counter.Shown(), "123456789");
    gold->Set(123'456'799);
    RunFrames(3);
    // At this size a 32-bit float moves in steps of 8 and cannot hold 123456791, so the count must
    // not pass through one.
    EXPECT_EQ(counter.Shown(), "123456791");

    const auto hoard = std::make_shared<Purse<BigInteger>>();
    auto& bigCounter = AddCounter(hoard);
    hoard->Set(BigInteger("1000000000000000000000000000001"));
    RunSeconds(2.0);
    EXPECT_EQ(bigCounter.Shown(), "1000000000000000000000000000001");
}

TEST_F(CurrencyTest, SpendingOrHidingDuringACountUpLosesNothing) {
    auto& counter = AddCounter(gold);
    gold->Set(50);
    gold->Set(20);
    // The drop to 20 comes while the count towards 50 is still pending: the text waits at 0 and
    // then settles on 20.
    EXPECT_EQ(counter.Shown(), "0");
    RunSeconds(2.0);
    EXPECT_EQ(counter.Shown(), "20");

    gold->Set(70);
    RunSeconds(0.8);
    // Hiding mid-flight drops the icons and shows the final 70 at once; the check two seconds
    // later catches a late arrival that would add to it.
    counter.GetNode().SetActive(false);
    counter.GetNode().SetActive(true);
    EXPECT_EQ(counter.Shown(), "70");
    EXPECT_TRUE(FlyingIcons(*counter._fx).empty());
    RunSeconds(2.0);
    EXPECT_EQ(counter.Shown(), "70");

    counter._fx->GetNode().SetActive(false);
    gold->Set(80);
    RunSeconds(0.5);
    EXPECT_EQ(counter.Shown(), "80");
}

TEST_F(CurrencyTest, TheIconPoolGrowsInStepsUpToItsLimit) {
    CurrencyEffector& fx = AddEffector(canvas);
    fx._autoGenerateMaxCount = 160;
    fx.Init();
    fx.Play(130, nullptr);
    // 130 icons make the pool grow to 150. The next 100 find room for just 30 more, because 160 is
    // the limit.
    EXPECT_EQ(fx._particleList.size(), 150);
    EXPECT_EQ(FlyingIcons(fx).size(), 130);
    fx.Play(100, nullptr);
    EXPECT_EQ(FlyingIcons(fx).size(), 160);

    std::vector<Vec2> times;
    const auto note = [&](float first, float last) { times.emplace_back(first, last); };
    fx.Play(1, note);
    fx.HideAllParticle();
    fx.Play(0, note);
    fx.Play(1, note);
    RunSeconds(0.5);
    // Three calls pass the callback, but two reports arrive. The last one carries the same time
    // twice, since a lone icon is both the first and the last.
    EXPECT_THAT(times, testing::ElementsAre(Vec2(0.0f), IsNear(Vec2(0.7f))));
}

}  // namespace
}  // namespace Quillfen
