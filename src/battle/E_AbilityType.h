#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::Battle {

/// The hunter's stats that he trains at the bonfire. Saves hold the numbers.
enum class E_AbilityType {
    None = 0,
    Power = 1,
    Cargo = 2,
    MoveSpeed = 3,
    Hp = 4,
    Crit_Rate = 5,
    AttackSpeed = 8,
    Crit_Damage = 9,
    HPRegen = 10,
    DoubleAttack_Rate = 11,
    TripleAttack_Rate = 12,
};
BOOST_DESCRIBE_ENUM(E_AbilityType, None, Power, Cargo, MoveSpeed, Hp, Crit_Rate, AttackSpeed, Crit_Damage, HPRegen,
                    DoubleAttack_Rate, TripleAttack_Rate)

}  // namespace Zentoria::ArcadeWorld::Battle
