/*
 * Plays clips on a small scene through Animator and ClipPlayer and checks which events are heard,
 * where one joint ends up and which state is current. The fixture hangs the joint two levels below
 * a root node and puts a recording Listener on that root, the node Start() gives its Animator, so
 * the clip's events reach it. A test fills the shared controller before calling Start(), and the
 * first state added to a layer is the one that plays unasked. Time moves in whole application
 * frames or directly through Advance().
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        // The name is stored before the reaction runs, so an event whose handler throws or
        // switches the node off still counts as heard.
        heard.push_back(event.name);
        if (reaction) {
            reaction(event);
        }
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(const AnimationEvent&)> reaction;
};

AnimationClip Marked(float seconds) {
    // Added as end, start, middle but heard as start, middle, end: the clip orders events by time,
    // not by insertion.
    return AnimationClip(seconds).Event(seconds, "end").Event(0, "start").Event(seconds / 2, "middle");
}

// Keys are offsets from the rest position: with x = 5 the arm stands at 1 + 5 = 6 and ArmOffset()
// gives 5.
AnimationClip HoldAt(float x) {
    return AnimationClip(1).Move("Arm", {{0, {x, 0, 0}}});
}

class AnimatorTest : public EngineTest {
protected:
    Animator& Start() { return root.Add<Animator>(controller); }
    float ArmOffset() const { return arm.LocalPosition().x - ArmRest.x; }

    static constexpr Vec3 ArmRest{1, 2, 3};

    // The order of these members matters: arm and listener are made from root, so root must be
    // initialized first.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Node& root = Node::Create("Unit");
    Node& arm = root.AddChild("Body").AddChild("Arm", ArmRest);
    Listener& listener = root.Add<Listener>();
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderWhateverTheFrameLength) {
    controller->Add("Attack", Marked(0.3f));
    Animator& animator = Start();
    // The last length, 0.33, exceeds the whole 0.3 s clip, so one frame has to deliver all three
    // events.
    for (const double frame : {1.0 / 240, 1.0 / 60, 0.15, 0.33}) {
        for (double time = 0; time < 1; time += frame) {
            Application::RunFrame(frame);
        }
        EXPECT_THAT(listener.Take(), ElementsAre("start", "middle", "end")) << frame;
        animator.Play("Attack");
    }
}

TEST_F(AnimatorTest, ALongFrameSkipsNoPassOfALoop) {
    controller->Add("Run", Marked(0.125f).Loop());
    Animator& animator = Start();
    // 0.26 / 0.125 is 2.08 passes: two complete ones, then the start of a third. An end and the
    // start after it share one moment and are both heard.
    animator.Advance(0.26f);
    EXPECT_THAT(listener.Take(), ElementsAre("start", "middle", "end", "start", "middle", "end", "start"));

    // Starts a quarter into the fourth pass. Advancing 0.05 s adds 0.4 of a pass, from 3.25 to
    // 3.65, which crosses only the middle at 3.5.
    animator.Play("Run", -1, 3.25f);
    animator.Advance(0.05f);
    EXPECT_THAT(listener.Take(), ElementsAre("middle"));
}

TEST_F(AnimatorTest, AClipReplacedByItsOwnEventFiresNoMore) {
    controller->Add("Attack", Marked(0.1f));
    controller->Add("Stagger", AnimationClip(1).Event(0, "stagger"));
    Animator& animator = Start();
    listener.reaction = [&](const AnimationEvent& event) {
        if (event.name == "middle") {
            animator.CrossFade("Stagger", 0.5f);
        }
    };
    Application::RunFrame(0.3);
    // The frame outlasts the clip, yet "end" is dropped once the state changes, and what is left
    // of the frame is not spent on the new state.
    EXPECT_EQ(animator.NormalizedTime(), 0);
    RunSeconds(2);
    EXPECT_THAT(listener.heard, ElementsAre("start", "middle", "stagger"));
}

TEST_F(AnimatorTest, RestartingFromTheLastEventPlaysTheWholeClipAgain) {
    controller->Add("Attack", Marked(0.1f));
    Animator& animator = Start();
    listener.reaction = [&](const AnimationEvent& event) {
        if (event.name == "end") {
            // The restart begins with the next frame. If the remaining 0.2 s were played at once,
            // the first frame would hear further passes.
            animator.CrossFade("Attack", 0);
        }
    };
    Application::RunFrame(0.3);
    Application::RunFrame(0.3);
    EXPECT_THAT(listener.heard, ElementsAre("start", "middle", "end", "start", "middle", "end"));
}

TEST_F(AnimatorTest, AHandlerMayThrowDeactivateOrDestroy) {
    controller->Add("Attack", Marked(0.1f).Include(HoldAt(5)));
    Start();
    listener.reaction = [&](const AnimationEvent& event) {
        if (event.name == "start") {
            // An exception from a handler is logged as one error and does not keep the next event
            // from being sent.
            throw std::runtime_error("Broken handler");
        }
        root.SetActive(false);
    };
    Application::RunFrame(0.3);
    EXPECT_THAT(listener.Take(), ElementsAre("start", "middle"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Deactivation in the middle of a step gives the joint back, and the step must not write the
    // clip's offset of 5 afterwards.
    EXPECT_EQ(ArmOffset(), 0);

    const Ref<Node> alive = root;
    // Counted in a local because the listener dies with its node. After Destroy() the test may no
    // longer touch root, arm or listener.
    int heard = 0;
    listener.reaction = [&](const AnimationEvent&) {
        ++heard;
        root.Destroy();
    };
    root.SetActive(true);
    RunFrames(20);
    EXPECT_FALSE(alive);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimatorTest, AnAnimatorRestartedByAnotherIsNotSteppedTwiceInAFrame) {
    controller->Add("Attack", Marked(1));
    Node& other = Node::Create("Other");
    const Animator& first = other.Add<Animator>(controller);
    Start();
    // Runs on the "start" event in the first frame only, since "middle" comes at 0.5 s. Switching
    // the other node off and on resets its Animator, which must then wait for the next frame to be
    // stepped.
    listener.reaction = [&](const AnimationEvent&) {
        other.SetActive(false);
        other.SetActive(true);
    };
    RunFrames(1);
    EXPECT_EQ(first.NormalizedTime(), 0);
    RunFrames(1);
    EXPECT_NEAR(first.NormalizedTime(), FrameSeconds, 1e-5);
}

TEST_F(AnimatorTest, HigherLayersOverrideOnlyWhatTheyKey) {
    controller->Add(0, "Idle", HoldAt(1).Grow("Arm", {{0, 2}}));
    controller->Add(0, "Still");
    controller->Add(2, "Idle");
    // The track for a joint that does not exist is passed over, and the others still work.
    controller->Add(2, "Attack", HoldAt(5).Turn("Arm", {{0, {90, 0, 0}}}).Move("NoSuchJoint", {{0, {1, 1, 1}}}));
    arm.SetLocalScale(3);
    arm.SetLocalEulerAngles({0, 90, 0});
    Animator& animator = Start();

    // Without a layer the state is looked up by name, and only layer 2 has an "Attack". That clip
    // keys no scale, so layer 0 still supplies it: rest 3 times key 2 gives 6.
    animator.Play("Attack");
    RunFrames();
    EXPECT_EQ(ArmOffset(), 5);
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(6)));
    // The turn applies within the rest rotation: 90 degrees about x takes up to forward, then the
    // rest yaw of 90 takes forward to right.
    EXPECT_THAT(arm.Up(), IsNear(Math::Right));

    // A state without a clip keys nothing, so layer 0 shows through again and the unkeyed rotation
    // returns to rest.
    animator.Play("Idle", 2);
    RunFrames();
    EXPECT_EQ(ArmOffset(), 1);
    EXPECT_THAT(arm.Forward(), IsNear(Math::Right));

    animator.Play("Still");
    RunFrames();
    EXPECT_EQ(arm.LocalPosition(), ArmRest);
    EXPECT_EQ(arm.LocalScale(), Vec3(3));

    // Once let go, the joint belongs to whoever moves it.
    arm.SetLocalPosition({7, 0, 0});
    animator.Play("Still");
    RunFrames();
    EXPECT_EQ(arm.LocalPosition().x, 7);
}

TEST_F(AnimatorTest, ACrossFadeShowsItsTargetAtOnceAndBlendsOverAShareOfIt) {
    controller->Add("Left", HoldAt(-4));
    controller->Add("Right", HoldAt(4).Stretched(2).Loop());
    controller->Add("Empty");
    Animator& animator = Start();
    animator.Advance(0);

    animator.CrossFade("Right", 0.25f);
    EXPECT_TRUE(animator.IsInState("Right"));
    // The share is taken of the target's length: 0.25 of 2 s is a fade of 0.5 s. Halfway through,
    // -4 and 4 blend to 0.
    animator.Advance(0.25f);
    EXPECT_NEAR(ArmOffset(), 0, 1e-4);
    animator.Advance(0.25f);
    EXPECT_NEAR(ArmOffset(), 4, 1e-4);

    animator.CrossFade("Right", 0.25f);
    // 0.5 s into a 2 s loop is 0.25. Fading to the loop that already runs does not rewind it.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f) << "a running loop goes on";

    animator.CrossFade("Empty", 0.5f);
    RunSeconds(0.25);
    // An empty state fades as if it lasted 1 s, here for 0.5 s. One frame shifts the offset by
    // about 0.13, hence the wide tolerance.
    EXPECT_NEAR(ArmOffset(), 2, 0.2);
    RunSeconds(0.5);
    EXPECT_EQ(ArmOffset(), 0);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndEndsEvenAfterALongRest) {
    // The first "Opening" is the parameter and the last one the state it leads to. Naming a
    // parameter in a transition is enough to create it.
    controller->Add("Closed").When("Opening", true, "Opening");
    controller->Add("Opening", Marked(0.5f)).Then("Opened");
    controller->Add("Opened", HoldAt(2));
    controller->Add("Broken", HoldAt(9));
    controller->FromAnyState("Damage", 2, "Broken");
    Animator& animator = Start();

    // The 3 s spent in "Closed" must not carry over, or "Opening" would be finished on entry and
    // its events lost.
    RunSeconds(3);
    animator.SetBool("Opening", true);
    animator.SetInteger("Damage", 1);
    RunFrames();
    EXPECT_TRUE(animator.IsInState("Opening"));
    RunSeconds(3);
    EXPECT_THAT(listener.heard, ElementsAre("start", "middle", "end"));
    EXPECT_EQ(ArmOffset(), 2);

    animator.SetInteger("Damage", 2);
    RunSeconds(2);
    EXPECT_EQ(ArmOffset(), 9);
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.05) << "it is not entered anew in every frame";
}

TEST_F(AnimatorTest, TimeFollowsAllSpeedsAndGrowsPastTheEnd) {
    controller->Add("Attack", HoldAt(1)).SpeedFrom("AttackSpeed");
    Animator& animator = Start();
    animator.SetFloat("AttackSpeed", 2);
    // 120 frames of 1/60 s at speed 2 give 4 lengths of the 1 s clip. The Animator's own speed
    // multiplies with this one, so 0 freezes time.
    RunFrames(120);
    EXPECT_NEAR(animator.NormalizedTime(), 4, 1e-3);
    EXPECT_TRUE(animator.HasFinished("Attack"));

    animator.SetSpeed(0);
    RunFrames(60);
    EXPECT_NEAR(animator.NormalizedTime(), 4, 1e-3);

    animator.Play("Attack", -1, 0.5f);
    // An unknown state, layer or parameter changes nothing. Speed is still 0, so the time stays at
    // exactly 0.5.
    animator.Play("NoSuchState");
    animator.Play("Attack", 4);
    animator.SetFloat("NoSuchParameter", 1);
    RunFrames(60);
    EXPECT_EQ(animator.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, ReactivationResetsButKeepsWhatWasPlayedSince) {
    controller->Add("Idle");
    controller->Add("Die", Marked(1).Include(HoldAt(3)));
    // No transition names this parameter, so it is declared explicitly.
    controller->AddParameter("InBattle");
    Animator& animator = Start();
    animator.Play("Die");
    animator.SetBool("InBattle", true);
    RunFrames(2);
    listener.Take();

    root.SetActive(false);
    EXPECT_EQ(ArmOffset(), 0);
    root.SetActive(true);
    RunSeconds(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("InBattle"));
    EXPECT_THAT(listener.heard, IsEmpty());

    root.SetActive(false);
    // A state played while the node is off survives activation, but its time stands still: after 2
    // s only "start" is heard.
    animator.Play("Die");
    RunSeconds(2);
    root.SetActive(true);
    RunFrames();
    EXPECT_THAT(listener.heard, ElementsAre("start"));
    EXPECT_EQ(ArmOffset(), 3);
}

TEST_F(AnimatorTest, ClipsKeyWidgetsRenderersAndFlagsAndGiveThemBack) {
    Node& frame = root.AddChild("Frame");
    Image& image = frame.Add<Image>();
    CanvasGroup& group = frame.Add<CanvasGroup>();
    MeshRenderer& renderer = arm.Add<MeshRenderer>();
    frame.GetRect()->SetAnchoredPosition({10, 20});
    renderer.SetColor({0, 1, 0, 1});

    AnimationClip show(1);
    // A node is found by its bare name or by a path such as "Body/Arm". Fade reaches the
    // CanvasGroup on "Frame" and leaves the Image's alpha alone, while on the arm it changes only
    // the alpha of the renderer's color.
    show.Move("Frame", {{0, {}}, {1, {0, 100, 0}, Ease::Linear}})
        .Fade("Frame", {{0, 0}, {1, 1, Ease::Linear}})
        .Tint("Frame", {{0, {1, 0, 0, 1}}})
        .Fade("Body/Arm", {{0, 0.25f}})
        .Enable<MeshRenderer>("Arm", {{0, true}, {0.4f, false}})
        .Activate("Body", {{0, true}, {0.6f, false}});
    ClipPlayer& player = root.Add<ClipPlayer>().AddClip("Show", show);
    RunFrames(5);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    // Halfway, the offset of 50 adds to the rest height of 20. The renderer went off at 0.4, and
    // the body follows only at 0.6.
    player.Advance(0.5f);
    EXPECT_THAT(frame.GetRect()->AnchoredPosition(), IsNear(Vec2(10, 70)));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.GetColor(), (Color{0, 1, 0, 0.25f}));
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_TRUE(arm.IsActiveInHierarchy());
    EXPECT_TRUE(player.IsPlaying());

    // Reaching the end stops playback but keeps the last values; Stop() is what restores the
    // earlier ones.
    RunSeconds(1);
    EXPECT_FALSE(arm.IsActiveInHierarchy());
    EXPECT_FALSE(player.IsPlaying());

    player.Stop();
    EXPECT_THAT(frame.GetRect()->AnchoredPosition(), IsNear(Vec2(10, 20)));
    EXPECT_EQ(image.GetColor(), Color::White());
    EXPECT_TRUE(renderer.IsActiveAndEnabled());
}

TEST_F(AnimatorTest, AClipThatSwitchesItsOwnNodeOffLeavesItOff) {
    controller->Add("Vanish", HoldAt(2).Activate("", {{0, true}, {0.5f, false}}));
    Start();
    // At 0.5 s the clip switches off the very node that carries the Animator. The joint is given
    // back as usual, but the node's own active flag is not, or it would switch itself on again.
    RunSeconds(1);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(ArmOffset(), 0);
}

}  // namespace
}  // namespace Engine
