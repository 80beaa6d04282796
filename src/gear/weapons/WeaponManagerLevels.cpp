/*
 * Changes weapon levels and moves the currency that goes with them. An upgrade finds the weapon,
 * then checks, pays and raises one level at a time in TryBuyLevel, and announces the result once
 * at the end. Swapping and downgrading set levels without a price, while selling turns deleted
 * weapons into currency. Level changes made in play end in AnnounceLevel, which signals a change
 * on an equipped weapon and reserves a save.
 */
#include <algorithm>

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/WeaponLevelDPSData.h"
#include "data/statics/WeaponLevelUpGoldCostData.h"
#include "data/statics/WeaponLevelUpScrollCostData.h"
#include "engine/core/Saturating.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::ForWeapon {

namespace {

template <class Row>
CurrencyInfo PriceOf(const Row* row) {
    return row != nullptr ? CurrencyInfo{row->CostItemType_Enum, row->RequireAmount} : CurrencyInfo();
}

// A missing row means the step cannot be bought, so the cost tables also limit the level.
template <class Row>
bool CanPay(const Row* row) {
    return row != nullptr && UserCurrencyManager::CheckStackableItemEnough(row->CostItemType_Enum, row->RequireAmount);
}

}  // namespace

std::int64_t WeaponManager::CalculateDPS(int level, E_Rarity rarity, float addRate, std::int64_t fixedDPSAdd) {
    constexpr std::int64_t least = 1;

    // The clamp lets stored levels above the table still give a DPS, that of the last row.
    const WeaponLevelDPSData* ofLevel = WeaponLevelDPSData::Get(Math::Clamp(level, 1, WeaponLevelDPSData::MaxLevel()));
    const BalancingData_Rarity* ofRarity = BalancingData_Rarity::Get(rarity);
    if (ofLevel == nullptr || ofRarity == nullptr) {
        return least;
    }

    const float plain =
        ofRarity->WeaponDPSMult * static_cast<float>(ofLevel->DPS) + static_cast<float>(ofRarity->WeaponDPSAdd);
    return std::max(least, Saturating::Add(fixedDPSAdd, Math::RoundToInt<std::int64_t>((1.0f + addRate) * plain)));
}

// Cost rows are keyed by the level being left: row 7 prices the step from 7 to 8. With a MaxLevel
// of 50, level 49 can still be raised and 50 cannot.
bool WeaponManager::CheckEnableUpgradeWeapon(E_Rarity rarity, int level) {
    const BalancingData_Rarity* balance = BalancingData_Rarity::Get(rarity);
    return balance != nullptr && level < balance->MaxLevel && CanPay(WeaponLevelUpGoldCostData::Get(level)) &&
           CanPay(WeaponLevelUpScrollCostData::Get(level));
}

bool WeaponManager::TryUpgradeWeapon(int uniqueId) {
    const WeaponStatusPtr weapon = FindToUpgrade(uniqueId);
    if (!weapon || !TryBuyLevel(*weapon)) {
        return false;
    }
    AnnounceUpgrade(*weapon);
    return true;
}

// Buys levels until the cap, a missing cost row or the wallet stops it. True means that the weapon
// was found, even if no level could be bought. The announcement comes after the loop, so listeners
// hear of the final level once and not of each step.
bool WeaponManager::TryUpgradeMaxWeapon(int uniqueId) {
    const WeaponStatusPtr weapon = FindToUpgrade(uniqueId);
    if (!weapon) {
        return false;
    }
    while (TryBuyLevel(*weapon)) {
    }
    AnnounceUpgrade(*weapon);
    return true;
}

// Nothing is refunded here, and the record of the highest level reached stays as it is.
bool WeaponManager::DowngradeWeapon(int uniqueId) {
    const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    if (!weapon) {
        return false;
    }
    weapon->SetLevel(1);
    AnnounceLevel(*weapon);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_DownGrade);
    return true;
}

void WeaponManager::SwapWeaponLevel(int equipSlotIndex, int newUniqueId) {
    // Both weapons are looked up before equipping, because afterwards the slot no longer leads to
    // the one that leaves.
    const WeaponStatusPtr leaving = GetWeaponStatusAtSlotIndex(equipSlotIndex);
    const WeaponStatusPtr coming = GetWeaponStatus(newUniqueId);
    if (!leaving || !coming) {
        return;
    }
    EquipWeapon(newUniqueId, equipSlotIndex);
    // Kept aside because the next line overwrites it. With 30 leaving and 5 coming, the two end at
    // 5 and 30, each capped by the MaxLevel of its own rarity.
    const int earnedLevel = leaving->Level();
    leaving->SetLevel(coming->Level());
    coming->SetLevel(earnedLevel);
    AnnounceLevel(*coming);
}

void WeaponManager::SellRecycleWeapons(std::span<const int> uniqueIds) {
    ItemAmounts proceeds;
    // A copy, since listeners of the deletions may change the caller's list.
    for (const int uniqueId : std::vector(uniqueIds.begin(), uniqueIds.end())) {
        const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
        // Read while the weapon still exists. One without a rarity row is neither deleted nor paid
        // for.
        const BalancingData_Rarity* worth = weapon ? BalancingData_Rarity::Get(weapon->Rarity()) : nullptr;
        if (worth != nullptr && TryDeleteWeapon(uniqueId)) {
            proceeds[worth->SellType1_Enum] += worth->SellAmount1;
            proceeds[worth->SellScrollType_Enum] += worth->SellScrollAmount;
        }
    }
    // Paid after all deletions and summed by type, so ten weapons worth 100 of one currency make a
    // single addition of 1000.
    for (const auto& [type, amount] : proceeds) {
        UserCurrencyManager::AddStackableItem(type, amount);
    }
}

// Takes no payment, counts no event and does not signal a change on an equipped weapon, so a
// caller that needs the signal should set the level before equipping.
void WeaponManager::CheatChangeWeaponLevel(int uniqueId, int level) {
    if (const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId)) {
        weapon->SetLevel(level);
        ReserveSave();
    }
}

CurrencyInfo WeaponManager::GetRequireGold(int level) {
    return PriceOf(WeaponLevelUpGoldCostData::Get(level));
}

CurrencyInfo WeaponManager::GetRequireScroll(int level) {
    return PriceOf(WeaponLevelUpScrollCostData::Get(level));
}

// The end is exclusive: from 3 to 6 adds rows 3, 4 and 5, the price of going from level 3 to level
// 6. Missing rows add nothing, the type is that of the last row found, and an empty range gives a
// default CurrencyInfo.
CurrencyInfo WeaponManager::GetRequireGoldRange(int from, int to) {
    CurrencyInfo total;
    for (int level = from; level < to; ++level) {
        if (const auto* row = WeaponLevelUpGoldCostData::Get(level)) {
            total = {row->CostItemType_Enum, total.Amount + row->RequireAmount};
        }
    }
    return total;
}

// Scroll costs are kept apart by item type, and the gold total for the same half-open range is put
// in after them.
ItemAmounts WeaponManager::GetRequireLevelCostRange(int from, int to) {
    ItemAmounts costs;
    for (int level = from; level < to; ++level) {
        if (const auto* row = WeaponLevelUpScrollCostData::Get(level)) {
            costs[row->CostItemType_Enum] += row->RequireAmount;
        }
    }
    const CurrencyInfo gold = GetRequireGoldRange(from, to);
    costs.Set(gold.CostType, gold.Amount);
    return costs;
}

WeaponStatusPtr WeaponManager::FindToUpgrade(int uniqueId) {
    WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    if (!weapon) {
        Log::Error("업그레이드할 무기가 없습니다!");
    }
    return weapon;
}

// The check covers both prices before either is paid, so a shortage of scrolls does not cost gold.
// Both prices are read for the old level, before SetLevel moves it on.
bool WeaponManager::TryBuyLevel(WeaponStatus& weapon) {
    const int level = weapon.Level();
    if (!CheckEnableUpgradeWeapon(weapon.Rarity(), level)) {
        return false;
    }
    for (const CurrencyInfo& price : {GetRequireGold(level), GetRequireScroll(level)}) {
        UserCurrencyManager::TryPayStackableItem(price.CostType, price.Amount);
    }
    weapon.SetLevel(level + 1);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_LevelUp);
    return true;
}

// The reached level is a record that only rises: with 30 stored, a weapon going to 12 leaves it
// alone and one going to 31 replaces it.
void WeaponManager::AnnounceUpgrade(const WeaponStatus& weapon) {
    if (GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Weapon_Level_Reached) < weapon.Level()) {
        GlobalEventManager::SetEventCount(E_GlobalEventType::Weapon_Level_Reached, weapon.Level());
    }
    AnnounceLevel(weapon);
}

void WeaponManager::AnnounceLevel(const WeaponStatus& weapon) {
    if (IsEquipped(weapon.UniqueId())) {
        OnChangeEquipWeaponLevel();
    }
    ReserveSave();
}

}  // namespace Zentoria::ForWeapon
