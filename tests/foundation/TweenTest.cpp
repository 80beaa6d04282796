/*
 * Runs tweens on a test node by advancing frames by hand, and checks positions, scales, angles and
 * colours against worked values. The expected numbers rest on 60 frames to a second, so 30 frames
 * are half of a one-second tween. Finished tweens report their key through a shared callback into
 * a list, which is then compared with the value of the token that the start call returned. Later
 * cases cover zero durations, tokens used after their tween has ended, steps that throw or stop
 * themselves, and rejected arguments.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/tween/TweenUtil.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using namespace TweenUtil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

class TweenTest : public EngineTest {
protected:
    Ref<Node> node = Node::Create("Target");
    std::vector<int> done;
    // Captures the fixture, so the list outlives the tweens of one test and still shows calls made
    // after the node is destroyed.
    DoneCallback onDone = [this](int key) { done.push_back(key); };
};

TEST_F(TweenTest, AOneShotFollowsItsCurveUnclampedAndLandsExactly) {
    Params args(false, 1.0);
    // The curve rises to 3, not 1: half way it gives 1.5, so x is 1 + 1.5 * 10 = 16, past the
    // target of 11. At the end the exact target is set instead of the curve's 31.
    args.SetCurve(Curve::Polyline({{0, 0}, {1, 3}}));
    const Token token = TweenPosition(node, Vec3(1, 0, 0), Vec3(11, 0, 0), args, onDone);
    EXPECT_EQ(node->Position(), Vec3(1, 0, 0));
    RunFrames(30);
    EXPECT_THAT(node->Position(), IsNear(Vec3(16, 0, 0)));
    RunFrames(32);
    EXPECT_EQ(node->Position(), Vec3(11, 0, 0));
    EXPECT_THAT(done, ElementsAre(token.Value));
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenTest, AYoyoGoesOutAndBackWithinOneDuration) {
    TweenScale(node, Vec3(3.0f), {true, 1.0});
    // 0.2 s are 12 frames out and back. Frame 30 is 2.5 rounds, hence the far end at 8; frame 72
    // is 6 full rounds, hence the start at -8, which reads as 352.
    const Token shake = LoopRotation(node, Vec3(0, 0, -8), Vec3(0, 0, 8), {true, 0.2});
    RunFrames(30);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(3.0f)));
    EXPECT_NEAR(node->EulerAngles().z, 8.0f, 0.01f);
    RunFrames(42);
    EXPECT_EQ(node->LocalScale(), Math::One);
    EXPECT_NEAR(node->EulerAngles().z, 352.0f, 0.01f);
    EXPECT_TRUE(shake.Stop());
    EXPECT_FALSE(shake.Stop());
}

TEST_F(TweenTest, NoDurationEndsInsideTheCallAndNeverGivesNan) {
    const Token token = TweenLocalPosition(node, Math::Up, {false, 0.0}, onDone);
    EXPECT_EQ(node->Position(), Math::Up);
    EXPECT_THAT(done, ElementsAre(token.Value));

    // A loop without a duration has no ratio to compute. The scale must stay at exactly 1, and a
    // NaN would fail too, since it equals nothing.
    LoopScale(node, Vec3(2.0f), {false, 0.0});
    RunFrames(2);
    EXPECT_EQ(node->LocalScale(), Math::One);
}

TEST_F(TweenTest, StaleAndDefaultTokensStopNoOtherTween) {
    const Token stale = TweenPosition(node, Math::Up, {false, 1.0}, onDone);
    stale.Stop();
    const Token live = TweenPosition(node, Math::Up, {false, 1.0}, onDone);
    EXPECT_FALSE(stale.Stop() || Token().Stop());
    // The live tween still calls back once its node is gone, well before its second is over. The
    // stopped one must not, so its key is absent.
    node->Destroy();
    RunFrames(2);
    EXPECT_THAT(done, ElementsAre(live.Value));
}

TEST_F(TweenTest, StepsMayStopThrowAndStartWithoutDisturbingTheOthers) {
    std::string steps;
    const auto note = [&](char name, float) { steps += name; };
    // Declared first so that the step can refer to it. The step already runs once inside the start
    // call, when this is still a default token and Stop has no effect.
    Token selfStopping;
    selfStopping = LoopManual(
        'a', {false, 1.0}, [&](char name, float) { selfStopping.Stop(), steps += name; }, onDone);
    LoopManual(
        'b', {false, 1.0}, [](char, float ratio) { ratio > 0.0f ? throw std::runtime_error("boom") : void(); }, onDone);
    TweenManual('c', {false, 0.01}, note, [&](int) { LoopManual('d', {false, 1.0}, note); });
    RunFrames(2);
    // The start calls give "ac", the first frame "ac" again. There 'c' ends and its callback
    // starts 'd', which steps at once and again in the second frame.
    EXPECT_EQ(steps, "acacdd");
    EXPECT_THAT(done, testing::IsEmpty());
    // One error after two frames means that the throwing loop was dropped at its first throw.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TweenTest, LookAtAndColourTweensReachTheirTargetsOnTheirOwnClocks) {
    Node& beacon = Node::Create("Beacon");
    beacon.SetPosition({5, 0, 0});
    auto& image = Node::Create("Image").Add<Image>();
    auto& shadow = beacon.Add<SpriteRenderer>();
    Params unscaled(TimeType::Unscale);
    unscaled.secDuration = 0.1;

    Time::SetScale(0.0f);
    TweenLookAt(node, beacon, unscaled);
    TweenColor(&image, Color::Black(), unscaled);
    TweenColor(&shadow, Color::Black(), {false, 0.1});
    // Moved after the start: the node must still end up facing the old place at +x, so the target
    // position is taken when the tween begins.
    beacon.SetPosition({-5, 0, 0});
    RunFrames(10);
    EXPECT_THAT(node->Forward(), IsNear(Math::Right));
    EXPECT_EQ(image.GetColor(), Color::Black());
    EXPECT_EQ(shadow.GetColor(), Color::White());
}

TEST_F(TweenTest, MissingArgumentsThrow) {
    const Ref<Node> none;
    const Params args(false, 1.0);
    // Compares the whole text, so rewording a message breaks this test.
    const auto throws = [](const char* text) { return ThrowsMessage<std::invalid_argument>(StrEq(text)); };
    EXPECT_THAT([&] { TweenPosition(none, none, args); }, throws("TweenUtil : to is null"));
    EXPECT_THAT([&] { TweenPosition(node, none, args); }, throws("TweenUtil : form is null"));
    EXPECT_THAT([&] { TweenManual(nullptr, args); }, throws("TweenUtil : job is null"));
    EXPECT_THAT([&] { TweenManual(node, args, nullptr); }, throws("TweenUtil : interpolate is null"));
}

}  // namespace
}  // namespace Quillfen
