#pragma once

#include <map>
#include <memory>

#include "battle/skills/enemy/EnemySkillBase.h"

namespace Zentoria::ArcadeWorld::Battle {

using EnemySkillTable = std::map<E_SkillKeyType, std::unique_ptr<EnemySkillBase>>;

/// A new object for every skill that an enemy can have, still without its row.
EnemySkillTable MakeEnemySkills();

}  // namespace Zentoria::ArcadeWorld::Battle
