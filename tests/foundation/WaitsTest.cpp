/*
 * Checks waits in two ways: by stepping them directly, where false means over, and by running them
 * as routines on a component while frames are advanced. The routine handles then tell which clock,
 * predicate or signal has ended a wait.
 */
#include "foundation/BehaviourBase.h"
#include "foundation/Host.h"
#include "foundation/flow/CoroutineHelper.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/flow/CoroutineWaiter.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using namespace CoroutineUtil;

class WaitsTest : public EngineTest {
protected:
    Component& owner = Node::Create("Owner").Add<BehaviourBase>();
};

TEST_F(WaitsTest, AWaitThatIsAlreadyOverCostsNoFrame) {
    EXPECT_FALSE(WaitForSeconds(0).Step());
    EXPECT_FALSE(WaitForSeconds(-1).Step());
    EXPECT_FALSE(CoroutineUtil::WaitUntil([] { return true; }).Step());
    // A missing predicate ends the wait at once instead of being called.
    EXPECT_FALSE(WaitWhile(nullptr).Step());
    EXPECT_TRUE(WaitWhile([] { return true; }).Step());
}

TEST_F(WaitsTest, OnlyTheScaledClockStandsStillAtTimeScaleZero) {
    Time::SetScale(0.0f);
    const RoutineHandle scaled = owner.StartRoutine(WaitForSeconds(0.1));
    const RoutineHandle unscaled = owner.StartRoutine(WaitForSecondsUnscaled(0.1));
    const RoutineHandle real = owner.StartRoutine(WaitForSecondsRealtime(0.1));
    // 20 frames are a third of a second, well beyond the 0.1 s that the three waits ask for.
    RunFrames(20);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning() || real.IsRunning());
}

TEST_F(WaitsTest, CombinedWaitsAskThePredicateOnlyWhenTheClockDoesNotDecide) {
    int orAsked = 0;
    int andAsked = 0;
    bool isBusy = true;
    // The counter is never below zero, so this wait can end by its clock alone.
    const RoutineHandle either = owner.StartRoutine(WaitForSecondsOrUntil(0.5, [&] { return ++orAsked < 0; }));
    const RoutineHandle both = owner.StartRoutine(WaitForSecondsAndWhile(0.5, [&] { return ++andAsked, isBusy; }));
    RunFrames(20);
    // Asked once inside the start call and once in each of the 20 frames. The other predicate is
    // not asked until its half second, 30 frames, has passed.
    EXPECT_EQ(orAsked, 21);
    EXPECT_EQ(andAsked, 0);
    RunFrames(20);
    EXPECT_FALSE(either.IsRunning());
    EXPECT_TRUE(both.IsRunning());
    isBusy = false;
    RunFrames();
    EXPECT_FALSE(both.IsRunning());
}

TEST_F(WaitsTest, OneSignalReleasesOneWait) {
    CoroutineWaiter waiter;
    const RoutineHandle first = owner.StartRoutine(waiter.Wait());
    const RoutineHandle second = owner.StartRoutine(waiter.Wait());
    // Both routines are waiting by now. The signal goes to the one that came first and is then
    // used up, however many frames follow.
    waiter.Signal();
    RunFrames(3);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(WaitsTest, ADelayedActionRunsOnceOnTheHost) {
    // The helper takes no component of its own, so the host must be set before the call.
    Host::SetRoutineHost(&owner);
    int calls = 0;
    CoroutineHelper::WaitAndAction(0.5f, [&] { ++calls; });
    RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Quillfen
