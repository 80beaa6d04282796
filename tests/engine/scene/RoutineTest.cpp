/*
 * Runs coroutines on an owner component and checks in which frame each wait lets them go on, and
 * what ends them early. Notes carry the frame number counted from the fixture's start, so
 * "parent@2" means two frames later. StartRoutine runs the first step at once, which is why notes
 * at frame 0 and a count of 1 exist before a frame has run.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Owner : public Component {};

class RoutineTest : public EngineTest {
protected:
    void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::FrameCount() - firstFrame)); }

    Routine Co_Count() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    // Parameters are taken by value because they must live in the coroutine's own frame across the
    // waits. With zero frames, `last` runs within the first step.
    Routine Co_Child(int frames, std::function<void()> last) {
        Note("child");
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
        }
        last();
    }

    Routine Co_Parent(int frames, std::function<void()> last) {
        Routine child = Co_Child(frames, std::move(last));
        co_await child;
        Note("parent");
    }

    Routine Co_EveryWait() {
        co_await WaitUntil([] { return true; });
        Note("true");
        co_await EndOfFrame();
        Note("end");
        co_await NextFixedStep();
        Note("fixed");
        co_await NextFrame();
        Note("frame");
        co_await WaitSeconds(0.0);
        Note("zero");
        co_await WaitSeconds(0.5);
        Note("half");
    }

    // Declaration order matters: the owner is added below `parent`, so `parent` must be
    // initialised first.
    Node& parent = Node::Create("parent");
    Owner& owner = parent.AddChild("owner").Add<Owner>();
    int firstFrame = Time::FrameCount();
    int count = 0;
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    const RoutineHandle handle = owner.StartRoutine(Co_EveryWait());
    RunSeconds(1.0);
    // A condition that already holds costs no frame, while WaitSeconds(0.0) still costs one. Half
    // a second then takes 30 frames, from 4 to 34.
    EXPECT_THAT(notes, ElementsAre("true@0", "end@1", "fixed@2", "frame@3", "zero@4", "half@34"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AParentGoesOnInTheStepInWhichItsChildEnds) {
    owner.StartRoutine(Co_Parent(0, [] {}));
    owner.StartRoutine(Co_Parent(2, [] {}));
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("child@0", "parent@0", "child@0", "parent@2"));
}

TEST_F(RoutineTest, DeactivationKillsForGoodButDisablingDoesNot) {
    const RoutineHandle handle = owner.StartRoutine(Co_Count());
    owner.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(count, 3);

    parent.SetActive(false);
    // The refused routine does not get even its first step, or the count below would be 4.
    EXPECT_FALSE(owner.StartRoutine(Co_Count()).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(count, 3);

    const RoutineHandle inTheSameSlot = owner.StartRoutine(Co_Count());
    // The old handle refers to a routine that is gone, so stopping it must leave the newcomer in
    // its slot running.
    handle.Stop();
    RoutineHandle().Stop();
    EXPECT_TRUE(inTheSameSlot.IsRunning());
}

TEST_F(RoutineTest, AChildThatDeactivatesItsOwnerEndsTheParentToo) {
    // With 0 the owner goes inactive inside StartRoutine itself, with 1 inside a later frame.
    for (const int frames : {0, 1}) {
        const auto captured = std::make_shared<int>();
        owner.StartRoutine(Co_Parent(frames, [this, captured] {
            parent.SetActive(false);
            parent.SetActive(true);
        }));
        RunFrames(2);
        // `captured` is also held by the callable in the coroutine frames, so a count of 1 proves
        // that they were destroyed.
        EXPECT_EQ(captured.use_count(), 1);
    }
    EXPECT_THAT(notes, ElementsAre("child@0", "child@2"));
}

TEST_F(RoutineTest, AnExceptionEndsItsRoutineAlone) {
    const RoutineHandle handle = owner.StartRoutine(Co_Parent(1, [] { throw std::runtime_error("boom"); }));
    owner.StartRoutine(Co_Count());
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(count, 3);
    EXPECT_THAT(notes, ElementsAre("child@0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, StepsByHandWithoutFrames) {
    Routine routine = Co_Parent(1, [] {});
    EXPECT_TRUE(notes.empty());
    // The first step stops at the child's wait. The second ends child and parent together, and
    // stepping a finished routine just returns false again.
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_THAT(notes, ElementsAre("child@0", "parent@0"));
}

}  // namespace
