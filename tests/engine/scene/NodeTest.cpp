/*
 * Drives small node trees through frames and compares the order of component callbacks with an
 * expected list. The probes append "node.callback" to one shared log, which the fixture empties
 * before a test and TakeCalls empties on reading, so an expectation covers what happened since the
 * last reading. A probe can also run an action inside a chosen callback, which lets the tests
 * switch off, destroy, throw or quit in the middle of the engine's own work. Components added to
 * an active node get create and enable at once, before the next frame, hence the bare TakeCalls
 * ahead of some RunFrames calls.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Writes down its callbacks, and can do something inside one of them.
class Probe : public Component {
public:
    std::string when;
    std::function<void()> action;

protected:
    // The call is logged before the action runs, so it stays in the log even when the action
    // throws. While `when` is unset no callback matches it and the empty action is not invoked.
    void Note(const std::string& callback) {
        calls.push_back(GetNode().Name() + "." + callback);
        if (callback == when) {
            action();
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

class FrameProbe : public Probe {
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
};

class EarlyProbe : public FrameProbe {
public:
    // Against a plain FrameProbe, -1 puts Update earlier and 1 puts LateUpdate later, whichever
    // node was created first.
    static constexpr int UpdateOrder = -1;
    static constexpr int LateUpdateOrder = 1;
};

class NodeTest : public EngineTest {
protected:
    NodeTest() { calls.clear(); }
};

TEST_F(NodeTest, TemplateValuesAreSetBeforeCreationAndAllAreCreatedBeforeAnyIsEnabled) {
    Template::Register("Things/a", [](Node& root) {
        root.Add<Probe>();
        root.AddChild("b").Add<Probe>();
        calls.emplace_back("built");
    });
    Node& shelf = Node::Create("shelf");
    // An inactive parent holds back the callbacks, so the log shows the building alone until the
    // shelf is switched on.
    shelf.SetActive(false);
    Template::Load("Things/a")->Instantiate(&shelf);
    EXPECT_THAT(TakeCalls(), ElementsAre("built"));

    shelf.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    EXPECT_EQ(Template::Load("Things/none"), nullptr);
}

TEST_F(NodeTest, StartRunsOnceAndTypesKeepTheirOrderWithinAPhase) {
    Node& a = Node::Create("a");
    a.Add<FrameProbe>();
    Node::Create("b").Add<EarlyProbe>();
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start", "b.update", "a.update", "a.late", "b.late"));

    a.SetActive(false);
    RunFrames();
    // Reactivation brings back enable and the updates, but the expected list holds no second
    // a.start.
    a.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.disable", "b.update", "b.late", "a.enable", "b.update", "a.update", "a.late", "b.late"));
}

TEST_F(NodeTest, ANodeSwitchedOffDuringItsOwnActivationIsNeverEnabled) {
    // A template is needed because adding to an active node runs create at once, before `when` and
    // `action` could be set. Switching the root off inside a.create also keeps b from being
    // created.
    Template::Make("a", [](Node& root) {
        auto& probe = root.Add<FrameProbe>();
        probe.when = "create";
        probe.action = [&root] { root.SetActive(false); };
        root.AddChild("b").Add<Probe>();
    })->Instantiate();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create"));
}

TEST_F(NodeTest, DestructionWaitsForTheFrameEndAndFollowsChains) {
    Node& a = Node::Create("a");
    const Ref<Probe> child = a.AddChild("b").Add<Probe>();
    const Ref<Probe> other = Node::Create("c").Add<Probe>();
    child->when = "destroy";
    child->action = [other] { other->GetNode().Destroy(); };
    TakeCalls();

    a.Destroy();
    // The node is already doomed through its parent, so this second request must not produce a
    // second b.destroy.
    child->GetNode().Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "b.destroy", "c.disable", "c.destroy"));

    // Reusing the slots shows that an old reference does not come to life again as the new probe.
    Node::Create("takes the freed slots").Add<Probe>();
    EXPECT_FALSE(child);
    EXPECT_TRUE(other.IsDestroyed());
    // A reference that was never set counts as empty, not as destroyed.
    EXPECT_FALSE(Ref<Probe>().IsDestroyed());
    EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(NodeTest, AnExceptionEndsOnlyItsOwnCall) {
    auto& faulty = Node::Create("a").Add<FrameProbe>();
    faulty.when = "update";
    faulty.action = [] { throw std::runtime_error("boom"); };
    Node::Create("b").Add<FrameProbe>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"b.update", "a.late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("FrameProbe on \"a\""), HasSubstr("boom"))));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseAndSurvivesZeroScale) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPose({1, 2, 3}, Math::Euler(0, 90, 0), Vec3(2.0f));
    Node& child = Node::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The world offset is (4, 0, 0). The parent's quarter turn points its forward axis along x,
    // which makes that 4 forward, and its scale of 2 halves it to 2.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(child.Forward(), IsNear(Math::Forward));
    EXPECT_THAT(child.WorldScale(), IsNear(Math::One));

    const auto version = child.Version();
    parent.SetLocalScale(0.0f);
    // Under a scale of zero no local position can reach (9, 9, 9), so the child ends up on the
    // parent's own position.
    child.SetPosition({9, 9, 9});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_NE(child.Version(), version);

    // This would close a cycle, so the parent stays where it is and one error is reported.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(NodeTest, ASceneLoadSparesOnlyKeptNodes) {
    Scenes::Register("Next", [](Node& root) { root.AddChild("new").Add<Probe>(); });
    Node::Create("old").Add<Probe>();
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    TakeCalls();

    ASSERT_TRUE(Scenes::Load("Next"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("old.disable", "old.destroy", "new.create", "new.enable"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::FindNode("new")->Parent(), nullptr);
}

TEST_F(NodeTest, OnlyTheRealClockRunsWhilePausedAndQuitComesBeforeDestruction) {
    auto& probe = Node::Create("a").Add<FrameProbe>();
    RunFrames();
    TakeCalls();
    const int frame = Time::FrameCount();
    const double real = Time::RealNow();

    Application::SetPaused(Application::PauseReason::Background, true);
    Application::SetPaused(Application::PauseReason::Overlay, true);
    // The overlay still holds the pause, so dropping one of two reasons must not log a resume.
    Application::SetPaused(Application::PauseReason::Background, false);
    RunSeconds(1.0);
    Application::SetPaused(Application::PauseReason::Overlay, false);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.pause", "a.resume"));
    EXPECT_EQ(Time::FrameCount(), frame);
    EXPECT_NEAR(Time::RealNow(), real + 1.0, 1e-6);

    probe.when = "update";
    probe.action = Application::Quit;
    // Quitting in update lets the frame finish its late phase first. The step of 5 seconds is cut
    // to MaxDelta.
    EXPECT_FALSE(Application::RunFrame(5.0));
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.update", "a.late", "a.quit", "a.disable", "a.destroy"));
}

}  // namespace
