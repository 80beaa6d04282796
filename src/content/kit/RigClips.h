#pragma once

#include "content/kit/Pose.h"
#include "content/kit/Rig.h"

/// The movements that all creatures of a rig share. None of them has events.
namespace Zentoria::Content::kit::clips {

/// What an attack looks like.
enum class Action {
    Strike,  ///< A swipe, a bite or a butt, as suits the rig.
    Slam,    ///< Rears up and comes down on the ground.
    Jump,    ///< Crouches, leaps and lands with the blow.
    Cast,    ///< Gathers itself, trembling, and lets go.
    Spit,    ///< Swells and shoots forward.
    Spin,
};

/// Seconds from a blow to the end of its clip.
inline constexpr float Recovery = 0.4f;

/// Breathing; a loop.
AnimationClip Idle(Rig rig);
/// A loop.
AnimationClip Move(Rig rig);
/// Winds up, lands the blow at `blowTime` and recovers.
AnimationClip Attack(Rig rig, Action action, float blowTime);
/// A short squash that can play over anything else.
AnimationClip Hit();
/// Holds its last pose.
AnimationClip Die(Rig rig);

}  // namespace Zentoria::Content::kit::clips
