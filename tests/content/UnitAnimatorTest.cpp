/*
 * Plays animator states on built units and writes down the events they send as a short text, so
 * that the course of a state is compared in one go. A listener on the animated node collects the
 * events, and EventsOf plays one state, lets three seconds pass and takes the text away.
 */
#include "content/clips/UnitAnimator.h"

#include <array>

#include "content/clips/EnemyAnimator.h"
#include "content/models/Hunter.h"
#include "content/models/Slime.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Zentoria::Content {
namespace {

class UnitAnimatorTest : public EngineTest {
protected:
    struct Listener : Component, IAnimationEventReceiver {
        void OnAnimationEvent(const AnimationEvent& event) override {
            // A state that sends the numbers 0 and 1 and then ends is written as "01.".
            heard += event.name == "TerminateState" ? "." : std::to_string(event.Int());
        }

        std::string heard;
    };

    /// The numbers of the state's timing events, and "." for its end.
    std::string EventsOf(std::string_view state) {
        unit.Get<Animator>()->Play(state, UnitAnimator::StateLayer);
        EXPECT_TRUE(unit.Get<Animator>()->IsInState(state, UnitAnimator::StateLayer)) << state;
        RunSeconds(3);
        // Taking the text also empties it, so the next state starts with a clean record.
        return std::exchange(listener.heard, {});
    }

    // Has to stay above the listener, which is added to this node when the members are initialized
    // in order.
    Node& unit = Node::Create("Unit");
    Listener& listener = unit.Add<Listener>();
};

TEST_F(UnitAnimatorTest, NoStateLeavesTheHunterStuckOrOutOfShape) {
    RegisterHunterModels();
    BuildHunter(unit, HunterCostumes.front());
    // Grouped by what should be heard. Without the dot a state has not ended after three seconds:
    // "0" sends its event and then holds, and an empty text means that nothing was sent at all.
    const auto expected = std::to_array<std::pair<std::string_view, std::vector<std::string_view>>>({
        {"0.", {"Attack", "Attack2", "Skill", "Shoot", "AxeChopping", "PickPicking", "Mowing"}},
        {"01.", {"AttackHeavy", "SkillHeavy", "Cast"}},
        {".", {"StandUp", "ItemGet", "ExitPortal", "HandCrafting", "Negotiating"}},
        {"0", {"EnterPortal"}},
        {"", {"Carry", "Jump", "Climb", "Die", "Idle"}},
    });
    for (const auto& [events, states] : expected) {
        for (const std::string_view state : states) {
            EXPECT_EQ(EventsOf(state), events) << state;
        }
    }
    // All states have played on this one unit and Idle came last. A weapon left scaled or turned,
    // or an axe left in view by an earlier state, shows up here.
    const Node& weapon = *kit::RigAnchors(unit).weapon;
    EXPECT_THAT(weapon.WorldScale(), IsNear(Math::One, 0.1f));
    EXPECT_THAT(weapon.Forward(), IsNear(Math::Forward, 0.1f));
    EXPECT_FALSE(unit.FindDescendant("Axe")->IsActiveSelf());
}

TEST_F(UnitAnimatorTest, AnEnemysCueComesBeforeItsBlow) {
    SlimeModel({}).Build(unit);
    unit.Add<Animator>(MakeEnemyAnimator(kit::Rig::Blob, {{"Skill", kit::clips::Action::Jump, 1.3f, 0.25f}}));
    EXPECT_EQ(EventsOf("Attack"), "0.");
    EXPECT_EQ(EventsOf("Skill"), "01.");
}

}  // namespace
}  // namespace Zentoria::Content
