#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Common {

/// The bonuses of weapons and costumes. Only `DpsMult`, `SkillCooldownAdd` and `AtkSpdMult` change a fight, so the
/// tables sell no other. Saves hold the numbers.
enum class E_BonusOption {
    Unknown = 0,
    DpsMult = 1,
    CritDamageMult = 2,
    LifeStealAdd = 3,
    SkillCooldownAdd = 4,
    HpMult = 5,
    HPRegenMult = 6,
    DodgeAdd = 7,
    MoveSpeedMult = 8,
    CritRateAdd = 9,
    AtkSpdMult = 10,
    CargoMult = 11,
    SkillDamageMult = 12,
};
BOOST_DESCRIBE_ENUM(E_BonusOption, Unknown, DpsMult, CritDamageMult, LifeStealAdd, SkillCooldownAdd, HpMult,
                    HPRegenMult, DodgeAdd, MoveSpeedMult, CritRateAdd, AtkSpdMult, CargoMult, SkillDamageMult)

}  // namespace Zentoria::Common
