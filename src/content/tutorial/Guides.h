#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::Tutorial {
class OnBoardingFieldArrow;
}

/// What leads a newcomer through the world.
namespace Zentoria::Content {

void RegisterGuides();

/// During `step` an arrow bobs `height` above `place`, and another leads the hunter there.
OnBoardingFieldArrow& AddFieldArrow(Node& parent, Vec3 place, E_TutoProgress step, float height = 1.6f);

/// A row of stakes from one point to the other, which blocks the way until `step` and then sinks into the ground.
void AddLockArea(Node& parent, Vec3 from, Vec3 to, E_TutoProgress step);

/// The hunter's first weapon, stuck in the ground.
void AddDagger(Node& parent, Vec3 place);

}  // namespace Zentoria::Content
