#pragma once

#include "Zentoria.h"
#include "engine/animation/AnimationClip.h"

namespace Zentoria::Content::kit {

/// A whole rigged body at one moment, relative to its rest pose. Turns are Euler degrees: for the body, hip and head
/// positive x leans forward and positive y turns right; for a hanging limb negative x swings it forward and positive z
/// lifts it outward. Left limbs are mirrored, so equal values make a symmetric pose.
struct Pose {
    Vec3 move;
    Vec3 body;            ///< About the feet.
    float squash = 1.0f;  ///< The factor of the height; the volume stays.
    float size = 1.0f;
    Vec3 hip;
    Vec3 head;
    Vec3 armR;
    Vec3 handR;
    Vec3 armL;
    Vec3 handL;
    Vec3 legR;
    Vec3 legL;
    Vec3 tail;

    /// The same pose on the other side.
    Pose Mirrored() const;
    /// This pose, with whatever it leaves at rest taken from `base`.
    Pose Over(const Pose& base) const;
};

/// A clip through these poses that ends with the last. It keys only the joints that one of them moves, so lower layers
/// show in the others.
AnimationClip Perform(const Keys<Pose>& poses);

/// A loop from one pose to the other and back.
AnimationClip Sway(float seconds, const Pose& from, const Pose& to);

/// A loop of two steps: the bound of `stride`, the low point of `pass`, and then their mirror images.
AnimationClip Gait(float seconds, const Pose& stride, const Pose& pass);

}  // namespace Zentoria::Content::kit
