#pragma once

#include <algorithm>
#include <cstdint>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// A unit's combat and movement values. A plain value: bullets carry copies of it.
class UnitStat {
public:
    static constexpr float MaxSkillCoolDownRate = 0.5f;
    static constexpr float MaxDodgeRate = 0.3f;

    std::int64_t DPS() const { return _attack; }
    std::int64_t AttackAdd_SubWeapon() const { return _attackAdd_SubWeapon; }
    std::int64_t MaxHp() const { return _maxHp; }
    float OriginAtkSpd() const { return _originAtkSpd; }
    float FinalAtkSpd() const { return _atkSpd; }
    float AtkSpdMult() const { return _atkSpdMult; }
    float SplashAtkCount() const { return _splashAtkCount; }
    float AtkRange() const { return _atkRange; }
    float BattleDistance() const { return _battleDistance; }
    float MoveSpeed() const { return _moveSpeed; }
    float RetreatSpeed() const { return _retreatSpeed; }
    float CritRate() const { return _critRate; }
    float CritDamage() const { return _critDamage; }
    std::int64_t HPRegen() const { return _hpRegen; }
    float DoubleAttackRate() const { return _doubleAttackRate; }
    float TripleAttackRate() const { return _tripleAttackRate; }
    float VampRate() const { return _vampRate; }
    float SkillCoolDownRate() const { return _skillCoolDownRate; }
    float DodgeRate() const { return _dodgeRate; }
    float CargoMult() const { return _cargoMult; }
    float SkillDamageMult() const { return _skillDamageMult; }

    void SetDPS(std::int64_t value) { _attack = value; }
    void SetAttackAdd_SubWeapon(std::int64_t value) { _attackAdd_SubWeapon = value; }
    void SetMaxHp(std::int64_t value) { _maxHp = std::max<std::int64_t>(value, 1); }
    void SetOriginAtkSpd(float value) { _originAtkSpd = value; }
    void SetFinalAtkSpd(float value) { _atkSpd = value; }
    void SetAtkSpdMult(float value) { _atkSpdMult = value; }
    void SetSplashAtkCount(float value) { _splashAtkCount = value; }
    void SetAtkRange(float value) { _atkRange = value; }
    void SetBattleDistance(float value) { _battleDistance = value; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    void SetRetreatSpeed(float value) { _retreatSpeed = value; }
    void SetCritRate(float value) { _critRate = value; }
    void SetCritDamage(float value) { _critDamage = value; }
    void SetHPRegen(std::int64_t value) { _hpRegen = value; }
    void SetDoubleAttackRate(float value) { _doubleAttackRate = value; }
    void SetTripleAttackRate(float value) { _tripleAttackRate = value; }
    void SetVampRate(float value) { _vampRate = value; }
    void SetSkillCoolDownRate(float value) { _skillCoolDownRate = Math::Clamp(value, 0.0f, MaxSkillCoolDownRate); }
    void SetDodgeRate(float value) { _dodgeRate = Math::Clamp(value, 0.0f, MaxDodgeRate); }
    void SetCargoMult(float value) { _cargoMult = value; }
    void SetSkillDamageMult(float value) { _skillDamageMult = value; }

    /// Seconds between two attacks. An attack speed of 0 is an error, and as good as never.
    float AtkCoolTime() const;
    void ShowLog() const;

private:
    std::int64_t _attack = 10;  ///< Attack power: the base of every hit.
    std::int64_t _attackAdd_SubWeapon = 0;
    std::int64_t _maxHp = 100;
    float _originAtkSpd = 1.0f;    ///< Attacks a second before multipliers.
    float _atkSpd = 1.0f;          ///< Attacks a second after multipliers.
    float _atkSpdMult = 1.0f;      ///< Also the speed of attack clips.
    float _splashAtkCount = 1.0f;  ///< Targets over which a basic attack is spread.
    float _atkRange = 5.0f;
    float _battleDistance = 1.0f;  ///< The gap that it keeps to its target.
    float _moveSpeed = 30.0f;      ///< Tenths of a unit a second.
    float _retreatSpeed = 60.0f;   ///< Tenths of a unit a second.
    float _critRate = 0.0f;
    float _critDamage = 1.5f;
    std::int64_t _hpRegen = 0;  ///< Per regeneration tick.
    float _doubleAttackRate = 0.0f;
    float _tripleAttackRate = 0.0f;
    float _vampRate = 0.0f;  ///< The share of dealt damage that it heals.
    float _skillCoolDownRate = 0.0f;
    float _dodgeRate = 0.0f;
    float _cargoMult = 1.0f;
    float _skillDamageMult = 1.0f;  ///< Multiplies the hits that are not basic attacks.
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
