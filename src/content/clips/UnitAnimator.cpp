/*
 * Gives the animators of units the same parameters, layers and base states, and turns a plain clip
 * into an action that reports its timing events and its end.
 */
#include "content/clips/UnitAnimator.h"

namespace Zentoria::Content::UnitAnimator {
namespace {

/// The game changes states with next to no fade, so that they take effect at once; this hides the jumps.
constexpr float Smoothing = 0.08f;

}  // namespace

std::shared_ptr<AnimatorController> MakeBase(kit::Rig rig) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetSmoothing(Smoothing);
    controller->AddParameter("MoveSpeed", 1.0f);
    controller->AddParameter("AttackSpeed", 1.0f);
    controller->AddParameter("InBattle");

    controller->Add(MoveLayer, "Idle", kit::clips::Idle(rig));
    controller->Add(MoveLayer, "Move", kit::clips::Move(rig)).SpeedFrom("MoveSpeed");
    controller->Add(MoveLayer, "Die", kit::clips::Die(rig));
    // It has no clip, so the layers below show through until an action starts.
    controller->Add(StateLayer, "Idle");
    controller->Add(StateLayer, "Die", kit::clips::Die(rig));
    controller->Add(HitLayer, "Unhurt");
    controller->Add(HitLayer, "Hit", kit::clips::Hit()).Then("Unhurt");
    return controller;
}

void AddAction(AnimatorController& controller, std::string_view state, AnimationClip clip,
               const std::vector<float>& timings) {
    int number = 0;
    for (const float time : timings) {
        clip.Event(time, TimingEvent, number++);
    }
    // Sits at the clip's length, so the timings must lie before it. "Attack", 0.4 long with a blow
    // at 0.16, sends event 0 and then this.
    clip.Event(clip.Length(), "TerminateState");
    controller.Add(StateLayer, state, std::move(clip)).SpeedFrom("AttackSpeed");
}

}  // namespace Zentoria::Content::UnitAnimator
