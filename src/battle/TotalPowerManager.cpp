/*
 * Rates the hunter's strength as one number and keeps it current. `Init` subscribes to changes of
 * level, abilities, weapons and costume, and their handlers lead to `RecalculatePlayerTotalPower`,
 * at once or after a delay. That method rates the hunter's stats together with the equipped
 * weapons, stores the damage figures and passes the total to `SetTotalPower`, which shows the
 * toast and tells the listeners. `CalcTotalPower` uses the same rating but stores nothing.
 */
#include "battle/TotalPowerManager.h"

#include "app/App.h"
#include "battle/AbilityManager.h"
#include "battle/views/TotalPowerToastView.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SkillData.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Saturating.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr float PowerPerHitPoint = 0.1f;
constexpr float LevelUpDelay = 1.5f;  ///< Seconds: the toast waits for the level-up's own fanfare.

struct Damage {
    std::int64_t weapon = 0;
    std::int64_t skill = 0;
};

struct Rating {
    std::int64_t total = 0;
    Damage main;
    Damage subs;
};

float DamageMultiplier(const UnitStat& stat) {
    // The bonuses are added up, not multiplied with each other. Crit damage 1.5 at a rate of 0.2
    // adds 0.1, an attack speed of 1.3 adds 0.3 and a double attack rate of 0.1 adds 0.1, which
    // makes 1.5 if the others are 0.
    return 1.0f + (stat.CritDamage() - 1.0f) * stat.CritRate() + (stat.AtkSpdMult() - 1.0f) + stat.VampRate() +
           stat.DoubleAttackRate() + stat.TripleAttackRate();
}

float SkillShare(const WeaponStatus& weapon) {
    const WeaponData* row = WeaponData::Get(weapon.WeaponId());
    // A weapon without a row, a passive skill or that skill's data has a share of 0, so it still
    // counts with its plain damage.
    if (row == nullptr || row->SkillID_PSV == Enum::ToInt(E_SkillKeyType::SK_None)) {
        return 0.0f;
    }
    const SkillData* skill = DataBase::Get<SkillData>(row->SkillID_PSV);
    return skill != nullptr ? skill->TotalDPSMult : 0.0f;
}

/// Null stands for bare hands.
Damage DamageWith(const UnitStat& stat, const WeaponStatus* weapon) {
    // The unit's own attack is part of the sum for every weapon. With an attack of 100 and a
    // multiplier of 1, a main weapon of 50 rates 150 and a sub weapon of 30 rates 130. The skill's
    // part is a share of this result, not an addition to it.
    const std::int64_t attack = Saturating::Add(stat.DPS(), weapon != nullptr ? weapon->DPS() : 0);
    const auto dps = Math::Truncate<std::int64_t>(DamageMultiplier(stat) * static_cast<float>(attack));
    return {dps, weapon != nullptr ? Math::Truncate<std::int32_t>(SkillShare(*weapon) * static_cast<float>(dps)) : 0};
}

Rating Rate(const UnitStat& stat) {
    Rating rating;
    // Until the weapons are loaded both damage parts stay 0, even the one for bare hands, and the
    // total rests on health and regeneration.
    if (WeaponManager::IsInit()) {
        // The pointer returned here lives until the whole statement ends, so the raw pointer is
        // valid throughout the call.
        rating.main = DamageWith(stat, WeaponManager::GetEquipingMainWeaponStatus().get());
        for (const auto& [slot, uniqueId] : WeaponManager::EquipingWeaponId_SubList()) {
            if (const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatus(uniqueId)) {
                const Damage damage = DamageWith(stat, weapon.get());
                rating.subs.weapon = Saturating::Add(rating.subs.weapon, damage.weapon);
                rating.subs.skill += damage.skill;
            }
        }
    }
    // A tenth of the health counts, and at least 1: 2500 gives 250, and 5 gives 1 instead of 0.
    const auto hpPart = Math::Truncate<std::int64_t>(static_cast<float>(stat.MaxHp()) * PowerPerHitPoint);
    for (const std::int64_t part :
         {std::max<std::int64_t>(hpPart, 1), stat.HPRegen(), rating.main.weapon, rating.subs.weapon}) {
        rating.total = Saturating::Add(rating.total, part);
    }
    return rating;
}

Routine Co_RecalculateAfter(float seconds) {
    co_await WaitSeconds(seconds);
    TotalPowerManager::RecalculatePlayerTotalPower();
}

}  // namespace

void TotalPowerManager::Init() {
    if (_isInit) {
        return;
    }
    // The first value is computed before the handlers are attached, and the flag set at the end
    // keeps a second call from attaching them twice.
    RecalculatePlayerTotalPower();
    UserCurrencyManager::OnChangeLevel += &OnChangePlayerLevel;
    AbilityManager::OnChangeAbilityLevel += &OnChangeAbilityLevel;
    WeaponManager::OnChangeEquipWeapon += &OnChangeWeapons;
    WeaponManager::OnChangeEquipWeaponLevel += &OnChangeWeapons;
    CostumeManager::OnChangeCostume += &OnChangeCostume;
    _isInit = true;
}

void TotalPowerManager::Release() {
    if (!std::exchange(_isInit, false)) {
        return;
    }
    UserCurrencyManager::OnChangeLevel -= &OnChangePlayerLevel;
    AbilityManager::OnChangeAbilityLevel -= &OnChangeAbilityLevel;
    WeaponManager::OnChangeEquipWeapon -= &OnChangeWeapons;
    WeaponManager::OnChangeEquipWeaponLevel -= &OnChangeWeapons;
    CostumeManager::OnChangeCostume -= &OnChangeCostume;
    OnChangeTotalPower.Clear();
}

std::int64_t TotalPowerManager::TotalPower() {
    // 0 stands for a total that isn't known yet, for example because there was no hunter during
    // `Init`. Asking for it tries again.
    if (_totalPower == 0) {
        RecalculatePlayerTotalPower();
    }
    return _totalPower;
}

std::int64_t TotalPowerManager::CalcTotalPower(const UnitStat& unitStat) {
    return Rate(unitStat).total;
}

std::int64_t TotalPowerManager::RecalculatePlayerTotalPower() {
    const Player* player = Player::Existing();
    if (player == nullptr) {
        return 0;
    }
    const Rating rating = Rate(player->OriginStat());
    // These are set before `SetTotalPower` raises its event, so listeners that read them find
    // figures that match the new total.
    DPS_MainWeapon = rating.main.weapon;
    DPS_MainWeapon_Skill = rating.main.skill;
    DPS_SubWeapons = rating.subs.weapon;
    DPS_SubWeapons_Skill = rating.subs.skill;
    SetTotalPower(rating.total);
    return rating.total;
}

void TotalPowerManager::SetTotalPower(std::int64_t value) {
    // The toast needs a known old value to compare with, so the first calculation shows none. The
    // new value is stored before the event, and a listener that asks for `TotalPower` gets it.
    if (_totalPower != 0 && _totalPower != value && ViewManager::HasView<TotalPowerToastView>()) {
        ViewManager::GetView<TotalPowerToastView>()->Show(_totalPower, value);
    }
    _totalPower = value;
    OnChangeTotalPower(value);
}

void TotalPowerManager::OnChangePlayerLevel(int /*level*/) {
    App::Coroutine(Co_RecalculateAfter(LevelUpDelay));
}

void TotalPowerManager::OnChangeAbilityLevel(E_AbilityType abilityType, int /*level*/) {
    // Cargo and move speed have no part in the rating, so a new level of either can't change the
    // total.
    if (abilityType != E_AbilityType::Cargo && abilityType != E_AbilityType::MoveSpeed) {
        RecalculatePlayerTotalPower();
    }
}

void TotalPowerManager::OnChangeWeapons() {
    RecalculatePlayerTotalPower();
}

void TotalPowerManager::OnChangeCostume(int /*costumeID*/) {
    RecalculatePlayerTotalPower();
}

}  // namespace Zentoria::ArcadeWorld::Battle
