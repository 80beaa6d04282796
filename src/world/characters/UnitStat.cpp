/*
 * Turns the attack speed into a delay between attacks and writes the stored values to the log;
 * neither function changes the stat.
 */
#include "world/characters/UnitStat.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

float UnitStat::AtkCoolTime() const {
    constexpr float never = 999999.0f;
    // This guards the division below. A speed of 2 gives a delay of 0.5 seconds, while 0 gives
    // 999999 seconds, more than eleven days.
    if (_atkSpd == 0.0f) {
        Log::Error("AtkSpd 값이 0 이면 안됩니다!");
        return never;
    }
    return 1.0f / _atkSpd;
}

void UnitStat::ShowLog() const {
    // Labels are padded to 20 characters so that the equals signs line up. The `auto` value lets
    // one lambda take both the 64-bit integers and the floats.
    const auto show = [](std::string_view label, auto value) { Log::Info("{:<20}= {}", label, value); };
    Log::Info("<color=green>UnitStat-------------------------------------</color>");
    show("DPS", _attack);
    show("AttackAdd_SubWeapon", _attackAdd_SubWeapon);
    show("MaxHp", _maxHp);
    show("OriginAtkSpd", _originAtkSpd);
    show("AtkSpd", _atkSpd);
    show("AtkSpdMult", _atkSpdMult);
    show("SpreadAtkCount", _splashAtkCount);
    show("AtkRange", _atkRange);
    show("BattleRange", _battleDistance);
    show("MoveSpeed", _moveSpeed);
    show("RetreatSpeed", _retreatSpeed);
    show("CritRate", _critRate);
    show("CritDamage", _critDamage);
    show("HPRegen", _hpRegen);
    show("DoubleAttackRate", _doubleAttackRate);
    show("TripleAttackRate", _tripleAttackRate);
    show("VampRate", _vampRate);
    show("SkillCoolDownRate", _skillCoolDownRate);
    show("DodgeRate", _dodgeRate);
    show("CargoMult", _cargoMult);
    show("SkillDamageMult", _skillDamageMult);
    Log::Info("---------------------------------------------");
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
