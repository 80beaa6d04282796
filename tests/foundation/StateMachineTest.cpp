/*
 * Runs a state machine whose states write their starts, finishes and updates into one trace, and
 * compares that trace with the expected order. The machine owns the states, while the fixture
 * keeps a reference that turns false once the Calm state is destroyed, which shows how long it
 * lives. Callbacks let a test change or release the machine from inside a state.
 */
#include "foundation/BehaviourBase.h"
#include "foundation/flow/SimpleStateMachine.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { None, Calm, Angry, Asleep };
BOOST_DESCRIBE_ENUM(Mood, None, Calm, Angry, Asleep)

class Recorder : public SimpleState<Mood> {
public:
    Recorder(Mood key, std::vector<std::string>& trace) : _key(key), _trace(trace) {}

    Mood StateKey() const override { return _key; }
    using SimpleState::ChangeState;
    using SimpleState::SwapCoroutine;

    Routine Co_Note(float delay) {
        co_await WaitSeconds(delay);
        _trace.push_back(fmt::format("{} woke", _key));
    }

    Callback<> onStart;
    Callback<> onUpdate;

private:
    void _Start(Mood from, Object*) override {
        _trace.push_back(fmt::format("{} from {}", _key, from));
        onStart();
    }
    void _Finish(Mood to) override { _trace.push_back(fmt::format("{} to {}", _key, to)); }
    void _Update() override {
        // The callback may release the machine, yet the next line still uses members, so the state
        // has to stay alive until this method returns.
        onUpdate();
        _trace.push_back(fmt::format("{} updated", _key));
    }

    Mood _key;
    std::vector<std::string>& _trace;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        // This shared pointer ends with the constructor, which leaves the machine as the owner.
        const auto calmState = std::make_shared<Recorder>(Mood::Calm, trace);
        calm = calmState.get();
        machine.Init({{Mood::Calm, calmState},
                      {Mood::Angry, std::make_shared<Recorder>(Mood::Angry, trace)},
                      {Mood::Asleep, nullptr}},
                     &Node::Create("Owner").Add<BehaviourBase>(), nullptr);
    }

    // Declared before the machine and so destroyed after it, because the states hold a reference
    // to this list.
    std::vector<std::string> trace;
    SimpleStateMachine<Mood> machine;
    Ref<Recorder> calm;
};

TEST_F(StateMachineTest, AChangeToTheCurrentStateRestartsItAndReleaseDoesNotFinishIt) {
    machine.ChangeState(Mood::Calm);
    machine.ChangeState(Mood::Calm);
    machine.Release();
    EXPECT_THAT(trace, ElementsAre("Calm from None", "Calm to Calm", "Calm from Calm"));
    EXPECT_EQ(machine.CurrentStateKey(), Mood::None);
}

TEST_F(StateMachineTest, AChangeInsideStartIsNotOverwrittenByTheOuterOne) {
    // Angry starts while Calm's start is still running. If the outer change stored its key after
    // that start returned, the machine would end on Calm.
    calm->onStart = [this] { calm->ChangeState(Mood::Angry); };
    machine.ChangeState(Mood::Calm);
    EXPECT_THAT(trace, ElementsAre("Calm from None", "Calm to Angry", "Angry from Calm"));
    EXPECT_EQ(machine.CurrentStateKey(), Mood::Angry);
}

TEST_F(StateMachineTest, ABadKeyIsReportedAndLeavesTheStateRunning) {
    machine.ChangeState(Mood::Calm);
    // 9 has no entry and Asleep has a null one; both are refused before Calm gets its finish call.
    machine.ChangeState(static_cast<Mood>(9));
    machine.ChangeState(Mood::Asleep);
    EXPECT_THAT(trace, ElementsAre("Calm from None"));

    machine.Release();
    machine.ChangeState(Mood::Calm);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("찾을 수 없습니다. 변경할 상태: 9"),
                            HasSubstr("정상이 아닙니다. 변경할 상태: Asleep"), HasSubstr("하나도 없습니다")));
}

TEST_F(StateMachineTest, AStateOutlivesAReleaseFromItsOwnUpdate) {
    calm->onUpdate = [this] {
        machine.Release();
        EXPECT_TRUE(calm);
    };
    machine.ChangeState(Mood::Calm);
    machine.Update();
    EXPECT_EQ(trace.back(), "Calm updated");
    EXPECT_FALSE(calm);
}

TEST_F(StateMachineTest, ASwappedRoutineStopsAndARunningOneKeepsItsReleasedStateAlive) {
    RoutineHandle routine;
    // The first note would wake at 0.1 s but is replaced. The second keeps the released state
    // alive until 0.5 s, writes its line and then lets the state go.
    calm->SwapCoroutine(routine, calm->Co_Note(0.1f));
    calm->SwapCoroutine(routine, calm->Co_Note(0.5f));
    machine.Release();
    RunSeconds(0.3);
    EXPECT_TRUE(calm);
    RunSeconds(0.3);
    EXPECT_THAT(trace, ElementsAre("Calm woke"));
    EXPECT_FALSE(calm);
}

}  // namespace
}  // namespace Quillfen
