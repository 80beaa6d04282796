#pragma once

#include <map>

#include "battle/skills/PlayerSkillType.h"
#include "data/E_SkillKeyType.h"

namespace Zentoria::ArcadeWorld::Battle {

using PlayerSkillTable = std::map<E_SkillKeyType, PlayerSkillType>;

/// Every skill that a weapon can have. The variants of one differ only by their rows.
PlayerSkillTable MakePlayerSkills();

}  // namespace Zentoria::ArcadeWorld::Battle
