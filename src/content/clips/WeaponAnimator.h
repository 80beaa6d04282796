#pragma once

#include "engine/animation/AnimatorController.h"
#include "gear/E_WeaponCategory.h"

namespace Zentoria::Content {

/// The node that a weapon's clips move.
inline constexpr std::string_view WeaponPoseNode = "Pose";

/// Its default state leaves the model alone, for the hand. "Idle", "Ready", "Attack" and "Skill" are for flight.
/// "Skill" has one timing event, or with `skillWindsUp` the events 0 and 1.
Engine::AnimatorControllerPtr WeaponAnimator(ForWeapon::E_WeaponCategory category, bool skillWindsUp);

}  // namespace Zentoria::Content
