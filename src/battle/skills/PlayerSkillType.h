#pragma once

#include <functional>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Battle {

class BattleSkillBase;

/// The code behind one skill key of the hunter's side.
struct PlayerSkillType {
    /// Adds the skill to the node that carries its `Weapon`.
    std::function<BattleSkillBase&(Node& weapon)> AddTo;
};

}  // namespace Zentoria::ArcadeWorld::Battle
