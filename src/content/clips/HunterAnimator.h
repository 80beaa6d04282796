#pragma once

#include "engine/animation/AnimatorController.h"

namespace Zentoria::Content {

/// The animator of every costume of the hunter, and of anyone else built on his body. Besides the states that his code
/// names it has these, which tables and shortcuts may name:
///
/// | state                           | timing events | seconds |
/// |---------------------------------|---------------|---------|
/// | "Attack", "Attack2" (backhand)  | 0             | 0.4     |
/// | "AttackHeavy"                   | 0, 1          | 0.6     |
/// | "Shoot"                         | 0             | 0.32    |
/// | "Cast"                          | 0, 1          | 0.55    |
/// | "Skill" (a whirl)               | 0             | 0.55    |
/// | "SkillHeavy" (a leaping blow)   | 0, 1          | 0.75    |
/// | "Jump" (holds), "Climb" (loops) |               |         |
const Engine::AnimatorControllerPtr& HunterAnimator();

}  // namespace Zentoria::Content
