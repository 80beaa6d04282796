#pragma once

#include "content/kit/RigClips.h"
#include "engine/animation/AnimatorController.h"

/// What the animators of the hunter and of the enemies have in common.
namespace Zentoria::Content::UnitAnimator {

inline constexpr int MoveLayer = 0;
inline constexpr int PoseLayer = 1;
inline constexpr int StateLayer = 2;
inline constexpr int MoveOverrideLayer = 3;
inline constexpr int HitLayer = 4;

inline constexpr std::string_view TimingEvent = "SendTimingActionEvent";

/// The parameters, the move and hit layers, and "Idle" and "Die" of the state layer.
std::shared_ptr<AnimatorController> MakeBase(kit::Rig rig);

/// Adds a state that runs at "AttackSpeed", sends timing events 0, 1, ... at those times and ends with
/// "TerminateState".
void AddAction(AnimatorController& controller, std::string_view state, AnimationClip clip,
               const std::vector<float>& timings = {});

}  // namespace Zentoria::Content::UnitAnimator
