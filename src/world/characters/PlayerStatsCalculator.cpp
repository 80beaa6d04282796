/*
 * Gathers the player's bonuses from weapons, costume and bonfire into one total per option and
 * writes those totals into a UnitStat. RecalculateAllBuffs has to run first: it fills one table
 * per source and folds them with Total, and ApplyTotalBuffs does nothing until that is done. The
 * tables are indexed by the option's enum value. Later changes to gear or buildings count only
 * after another recalculation.
 */
#include "world/characters/PlayerStatsCalculator.h"

#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/BuildingBonFireData.h"
#include "data/statics/CostumeData.h"
#include "data/statics/WeaponData.h"
#include "data/statics/WeaponLevelUpBonusGroup.h"
#include "economy/buildings/BuildingController.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/UnitStat.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

using enum E_BonusOption;

constexpr int BonfireBuildingId = 1;

constexpr std::size_t IndexOf(E_BonusOption option) {
    return static_cast<std::size_t>(option);
}

// These options are added to a rate, while the others scale their stat. ApplyTotalBuffs makes the
// same choice by hand for each stat, so a new additive option needs a change in both places.
constexpr bool IsAdditive(E_BonusOption option) {
    return option == LifeStealAdd || option == SkillCooldownAdd || option == DodgeAdd || option == CritRateAdd;
}

}  // namespace

void PlayerStatsCalculator::RecalculateAllBuffs() {
    *this = {};
    // The collectors add onto their tables, which therefore have to start empty: without the reset
    // above, a bonus of 0.1 would count as 0.2 after a second run.
    CollectWeaponBuffs();
    CollectCostumeBuff();
    CollectBonfireBuffs();
    for (const auto& [option, name] : Enum::Members<E_BonusOption>) {
        _totalBuffValues[IndexOf(option)] = Total(option);
    }
    _isCalculated = true;
}

void PlayerStatsCalculator::CollectWeaponBuffs() {
    for (int slot = 0; slot < WEAPON_MAX_COUNT; ++slot) {
        const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
        if (!weapon) {
            continue;
        }
        // Counted before the weapon's data row is looked up, so these options still apply when
        // there is no row or bonus group.
        for (const BonusOption& option : weapon->BonusOptions()) {
            AddBuffOptions(_weaponRandomBuffValues, option.BonusOptionType(), option.Value());
        }

        const WeaponData* data = WeaponData::Get(weapon->WeaponId());
        const auto* group = data != nullptr ? WeaponLevelUpBonusGroup::GetGroupList(data->LevelUpBonusGroup) : nullptr;
        if (group == nullptr) {
            continue;
        }
        for (const WeaponLevelUpBonusGroup* bonus : *group) {
            const BalancingData_Rarity* rarity = BalancingData_Rarity::Get(bonus->Rarity);
            // A row unlocks once the weapon reaches the top level of the row's rarity, and
            // unlocked rows add up. With top levels 10 and 20, level 19 gets the first row and
            // level 20 gets both.
            if (rarity != nullptr && weapon->Level() >= rarity->MaxLevel) {
                AddBuffOptions(_weaponLevelBuffValues, bonus->OptionType_Enum, bonus->Amount);
            }
        }
    }
}

void PlayerStatsCalculator::CollectCostumeBuff() {
    if (const CostumeData* costume = CostumeData::Get(CostumeManager::EquipingCostumeID())) {
        AddBuffOptions(_costumeBuffValues, costume->OptionType_Enum, costume->OptionValue);
    }
}

void PlayerStatsCalculator::CollectBonfireBuffs() {
    const BuildingController* building = WorldManager::Instance().GetBuildingController(BonfireBuildingId);
    const auto* bonfire = building != nullptr ? BuildingBonFireData::Get(building->CurLevel()) : nullptr;
    if (bonfire != nullptr) {
        AddBuffOptions(_bonfireBuffValues, DpsMult, bonfire->IncreaseRateAttack);
        AddBuffOptions(_bonfireBuffValues, HpMult, bonfire->IncreaseRateHp);
    }
}

float PlayerStatsCalculator::Total(E_BonusOption option) const {
    const std::size_t index = IndexOf(option);
    const float weapons = _weaponRandomBuffValues[index] + _weaponLevelBuffValues[index];
    const float costume = _costumeBuffValues[index];
    const float bonfire = _bonfireBuffValues[index];
    // Additive options are summed: 0.05 + 0.02 + 0.01 = 0.08. For the rest, weapon bonuses are
    // summed among themselves first, so 0.1 and 0.05 start from 1.15; costume and bonfire are then
    // applied in turn, and taking off 1 turns the factor back into a bonus.
    return IsAdditive(option) ? weapons + costume + bonfire
                              : GetMulValue(GetMulValue(weapons + 1.0f, costume), bonfire) - 1.0f;
}

// Changes the stats in place, so a second call on the same object stacks the bonuses. Pass stats
// that have not been buffed yet.
void PlayerStatsCalculator::ApplyTotalBuffs(UnitStat& unitStat) const {
    if (!_isCalculated) {
        return;
    }
    const auto plus = [this](float value, E_BonusOption option) {
        return GetAddValue(value, _totalBuffValues[IndexOf(option)]);
    };
    const auto times = [this](float value, E_BonusOption option) {
        return GetMulValue(value, _totalBuffValues[IndexOf(option)]);
    };
    const auto timesWhole = [&](std::int64_t value, E_BonusOption option) {
        // The fraction is cut off, not rounded: 107.9 becomes 107.
        return Math::Truncate<std::int32_t>(times(static_cast<float>(value), option));
    };

    unitStat.SetDPS(timesWhole(unitStat.DPS(), DpsMult));
    unitStat.SetCritDamage(times(unitStat.CritDamage(), CritDamageMult));
    unitStat.SetVampRate(plus(unitStat.VampRate(), LifeStealAdd));
    unitStat.SetSkillCoolDownRate(plus(unitStat.SkillCoolDownRate(), SkillCooldownAdd));
    unitStat.SetMaxHp(timesWhole(unitStat.MaxHp(), HpMult));
    unitStat.SetHPRegen(timesWhole(unitStat.HPRegen(), HPRegenMult));
    unitStat.SetDodgeRate(plus(unitStat.DodgeRate(), DodgeAdd));
    unitStat.SetMoveSpeed(times(unitStat.MoveSpeed(), MoveSpeedMult));
    unitStat.SetCritRate(plus(unitStat.CritRate(), CritRateAdd));
    // One option scales both attack speed stats, so they rise together.
    unitStat.SetAtkSpdMult(times(unitStat.AtkSpdMult(), AtkSpdMult));
    unitStat.SetFinalAtkSpd(times(unitStat.FinalAtkSpd(), AtkSpdMult));
    unitStat.SetCargoMult(times(unitStat.CargoMult(), CargoMult));
    unitStat.SetSkillDamageMult(times(unitStat.SkillDamageMult(), SkillDamageMult));
}

void PlayerStatsCalculator::AddBuffOptions(BuffValues& buffValues, E_BonusOption addOption_Type,
                                           float addOption_Amount) {
    // The option becomes an array index, so undefined values are kept out here. Unknown is a
    // defined member but adds nothing, and no error is logged for it.
    if (!Enum::IsDefined(addOption_Type)) {
        Log::Error("[PlayerStatsCalculator.Recalculate] 연산방식이 정의되지 않은 타입입니다! : {}", addOption_Type);
    } else if (addOption_Type != Unknown) {
        buffValues[IndexOf(addOption_Type)] += addOption_Amount;
    }
}

void PlayerStatsCalculator::PrintBuffValues(const BuffValues& baseOptions, std::string_view prefix) {
    std::string lines;
    for (const auto& [option, name] : Enum::Members<E_BonusOption>) {
        lines += fmt::format("({}/{})\n", name, baseOptions[IndexOf(option)]);
    }
    Log::Info("[buff]{}{}\n", prefix, lines);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
