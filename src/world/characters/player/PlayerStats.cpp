/*
 * Works out the hunter's stats from his level, his ability levels and the equipped main weapon,
 * and fires his bullets with them. GetPlayerStat builds a fresh UnitStat, and
 * RecalculateOriginStat stores it in _originStat and passes it on to movement, health, the chance
 * calculators and the cargo limit. CreateBullet starts from that stored copy, so a change of level
 * or ability does not reach his shots until RecalculateOriginStat has run. The overloads that take
 * levels as arguments answer for levels he does not have yet.
 */
#include "battle/AbilityManager.h"
#include "battle/BattleManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/PlayerLevelData.h"
#include "data/statics/RemoteConfig.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Saturating.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

/// The tables hold rates in thousandths.
constexpr float PerMille = 0.001f;

// A table amount of 250 becomes a rate of 0.25.
float RateOf(E_AbilityType type, int abilityLevel) {
    return static_cast<float>(AbilityLevelUpCostInfo::GetEffectAmount(type, abilityLevel)) * PerMille;
}

// The member pointer picks the column, so one lookup serves both attack and health. A level
// without a row counts as 0, which leaves the stat to the ability alone.
std::int64_t BaseOf(int playerLevel, std::int64_t PlayerLevelData::*column) {
    const PlayerLevelData* row = PlayerLevelData::Get(playerLevel);
    return row != nullptr ? row->*column : 0;
}

}  // namespace

UnitStat Player::GetPlayerStat() {
    const int level = UserCurrencyManager::Level();
    const auto rate = [level](E_AbilityType type) {
        return GetPlayerStat_Float(level, type, AbilityManager::GetAbilityLevel(type));
    };

    UnitStat stat;
    stat.SetDPS(GetPlayerStat_Long(E_AbilityType::Power));
    stat.SetMaxHp(GetPlayerStat_Long(E_AbilityType::Hp));
    stat.SetMoveSpeed(static_cast<float>(GetPlayerStat_Long(E_AbilityType::MoveSpeed)));
    stat.SetHPRegen(GetPlayerStat_Long(E_AbilityType::HPRegen));

    // Attack speed is stored in three parts, base, multiplier and product, all taken from one call
    // so that they agree.
    const auto speed = GetPlayerStat_AtkSpd(level, AbilityManager::GetAbilityLevel(E_AbilityType::AttackSpeed));
    stat.SetOriginAtkSpd(speed.originAtkSpd);
    stat.SetAtkSpdMult(speed.atkSpdMult);
    stat.SetFinalAtkSpd(speed.finalAtkSpd);

    stat.SetCritRate(rate(E_AbilityType::Crit_Rate));
    stat.SetDoubleAttackRate(rate(E_AbilityType::DoubleAttack_Rate));
    stat.SetTripleAttackRate(rate(E_AbilityType::TripleAttack_Rate));
    // Without a main weapon the splash count keeps the value a new UnitStat has.
    if (const WeaponData* weapon = WeaponManager::GetEquipingMainWeaponData()) {
        stat.SetSplashAtkCount(weapon->SplashAtkCount);
    }
    return stat;
}

std::int64_t Player::GetPlayerStat_Long(E_AbilityType type) {
    return GetPlayerStat_Long(UserCurrencyManager::Level(), type, AbilityManager::GetAbilityLevel(type));
}

// Power and Hp add the level's base to the ability's amount: a base of 100 and an effect of 30
// give 130. Cargo, MoveSpeed and HPRegen come from the ability alone, whatever the level. A type
// that belongs to the float version logs an error and yields 0, so a wrong call shows up as a
// missing stat and not as a crash.
std::int64_t Player::GetPlayerStat_Long(int playerLevel, E_AbilityType type, int abilityLevel) {
    // Wrapped in a lambda so that the table is read only for the types that use it.
    const auto effect = [=] { return AbilityLevelUpCostInfo::GetEffectAmount(type, abilityLevel); };
    switch (type) {
        case E_AbilityType::Power: return BaseOf(playerLevel, &PlayerLevelData::Attack) + effect();
        case E_AbilityType::Hp: return BaseOf(playerLevel, &PlayerLevelData::Hp) + effect();
        case E_AbilityType::Cargo:
        case E_AbilityType::MoveSpeed:
        case E_AbilityType::HPRegen: return effect();
        case E_AbilityType::Crit_Rate:
        case E_AbilityType::AttackSpeed:
        case E_AbilityType::Crit_Damage:
        case E_AbilityType::DoubleAttack_Rate:
        case E_AbilityType::TripleAttack_Rate:
            Log::Error("[Player.GetPlayerStat_Long] {} belongs to GetPlayerStat_Float.", Enum::ToString(type));
            return 0;
        default: Log::Error("[Player.GetPlayerStat_Long] {} is not handled.", Enum::ToString(type)); return 0;
    }
}

float Player::GetPlayerStat_Float(int playerLevel, E_AbilityType type, int abilityLevel) {
    switch (type) {
        case E_AbilityType::Crit_Rate:
        case E_AbilityType::DoubleAttack_Rate:
        case E_AbilityType::TripleAttack_Rate: return RateOf(type, abilityLevel);
        // Scaled once more here: a weapon speed of 1200 and an ability amount of 1500 make 1.5 *
        // 1200 = 1800, returned as 1.8. GetPlayerStat stores the unscaled 1800 in the UnitStat, so
        // the two figures must not be mixed.
        case E_AbilityType::AttackSpeed: return GetPlayerStat_AtkSpd(playerLevel, abilityLevel).finalAtkSpd * PerMille;
        case E_AbilityType::Power:
        case E_AbilityType::Cargo:
        case E_AbilityType::MoveSpeed:
        case E_AbilityType::Hp:
        case E_AbilityType::HPRegen:
            Log::Error("[Player.GetPlayerStat_Float] {} belongs to GetPlayerStat_Long.", Enum::ToString(type));
            return 0.0f;
        default: Log::Error("[Player.GetPlayerStat_Float] {} is not handled.", Enum::ToString(type)); return 0.0f;
    }
}

// The weapon's speed replaces the configured starting speed and is not added to it. The multiplier
// applies to the whole base, so an ability amount of 1000 leaves it unchanged and an amount of 0
// gives a speed of 0.
Player::AttackSpeed Player::GetPlayerStat_AtkSpd(int /*playerLevel*/, int abilityLevel) {
    const WeaponData* weapon = WeaponManager::GetEquipingMainWeaponData();
    const float origin =
        weapon != nullptr ? weapon->AtkSpeed : StringExtension::RemoteConfigToFloat(RemoteConfig::Player_Init_AtkSpd);
    const float multiplier = RateOf(E_AbilityType::AttackSpeed, abilityLevel);
    return {.originAtkSpd = origin, .atkSpdMult = multiplier, .finalAtkSpd = multiplier * origin};
}

// The new stat has to be stored first, because the chance calculators and the cargo limit below
// read _originStat. Current health is only reported again with the maximum, not changed.
void Player::RecalculateOriginStat() {
    _originStat = GetPlayerStat();
    _playerStatsCalculator.RecalculateAllBuffs();
    UpdateAgentSpeedFromOriginStat_MoveSpeed();
    OnChangedHp(_hp, MaxHp());
    _critRateCalculater.SetRate(_originStat.CritRate());
    _doubleAttackRateCalculater.SetRate(_originStat.DoubleAttackRate());
    _tripleAttackRateCalculater.SetRate(_originStat.TripleAttackRate());
    const auto capacity = static_cast<float>(GetPlayerStat_Long(E_AbilityType::Cargo));
    // The fraction is dropped after the multiplication: 1.25 times a capacity of 50 is 62.5, which
    // gives 62.
    UserCurrencyManager::SetMaxCargo(Math::Truncate(_originStat.CargoMult() * capacity));
}

// The former maximum must be read before the recalculation replaces it. A Hp level then adds the
// gain to his current health: at 40 of 100 with a new maximum of 130 he gets 40 + 130 - 100 = 70,
// so he still lacks 60. Other abilities leave his health alone.
void Player::ChangeAbilityLevelTask(E_AbilityType type, int /*level*/) {
    const std::int64_t formerMaxHp = MaxHp();
    RecalculateOriginStat();
    if (type == E_AbilityType::Hp) {
        SetHp(_hp + MaxHp() - formerMaxHp);
    }
}

Bullet* Player::CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                             float skillDamageMult, Vec3 startPos, Vec3 lookVectorOverride) {
    // Works on a copy, so the weapon's DPS does not pile up in _originStat from shot to shot.
    // Harvesting bullets from State_Work take this path too.
    UnitStat fireStat = _originStat;
    if (const WeaponStatusPtr weapon = WeaponManager::GetEquipingMainWeaponStatus()) {
        // The sum stops at the type's limit and does not wrap around. Buffs follow afterwards, so
        // they act on the hunter's and the weapon's DPS together.
        fireStat.SetDPS(Saturating::Add(fireStat.DPS(), weapon->DPS()));
    }
    _playerStatsCalculator.ApplyTotalBuffs(fireStat);
    return BattleManager::CreateBullet(name, this, fireStat, isCrit, isDoubleAttack, isTripleAttack, skillDamageMult,
                                       startPos, lookVectorOverride);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
