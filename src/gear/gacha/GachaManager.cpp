/*
 * Sells weapon draws and picks the weapon to hand out. PrepareGachaData sorts weapons into lists
 * by rarity, and the picks for a given rarity read those lists, so Init must come before the first
 * draw. TryWeaponGacha takes the price, asks WeaponManager for a weapon and gives the price back
 * if there is none. GetRandomWeaponInfo puts the two tutorial draws ahead of the ordinary choice.
 */
#include "gear/gacha/GachaManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/RemoteConfig.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Random.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::ForWeapon {

namespace {

// Each of the first two weapons is a little stronger than the one before, so that equipping it is worth learning.
constexpr int FirstWeaponId = 1001;
// Handed over as the fixed DPS addition of the first and second draws: 1, then 2.
constexpr int FirstWeaponBonus = 1;
constexpr int SecondWeaponBonus = 2;

ItemFormFillInfo Candidate(int weaponId, E_Rarity rarity, int fixedDPSAdd = 0) {
    return ItemFormFillInfo::CreateFillInfo_Weapon(WeaponManager::NoWeapon, weaponId, rarity, fixedDPSAdd,
                                                   /*isNew=*/true);
}

// The list must not be empty; both callers test that first.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[Random().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void GachaManager::Release() {
    _candidates.Clear();
}

void GachaManager::PrepareGachaData() {
    // Cleared first, so that running Init again does not list each weapon twice.
    _candidates.Clear();
    for (const WeaponData* weapon : WeaponData::GetAllData()) {
        _candidates[weapon->Rarity_Enum].push_back(Candidate(weapon->id, weapon->Rarity_Enum));
    }
    // Walks the enum by number from Common to Epic. An empty list is only logged here;
    // GetRarityRandomWeapon deals with it when that rarity is drawn.
    for (int value = Enum::ToInt(E_Rarity::Common); value <= Enum::ToInt(E_Rarity::Epic); ++value) {
        if (const auto rarity = static_cast<E_Rarity>(value); _candidates[rarity].empty()) {
            Log::Warning(
                "[GachaHelper.PrepareGachaData] 무기 데이터 누락! 무기는 레어도별로 최소 하나씩은 데이터가 존재해야 "
                "합니다! "
                "(누락된 레어도 = {0}) 일단 문제는 없지만, 뽑기에서 해당 레어도를 뽑을 경우 에러가 납니다.",
                rarity);
        }
    }
}

CurrencyInfo GachaManager::Price() {
    return {static_cast<E_StackableItemType>(StringExtension::RemoteConfigToInt(RemoteConfig::WeaponGachaType)),
            StringExtension::RemoteConfigToInt(RemoteConfig::WeaponGachaCost)};
}

WeaponStatusPtr GachaManager::TryWeaponGacha() {
    // The price is read once and kept, so a refund returns exactly what was taken even if the
    // configured price has changed.
    const auto [type, amount] = Price();
    // Payment comes before the weapon is made, so a player who is short never gets one.
    if (!UserCurrencyManager::TryPayStackableItem(type, amount)) {
        return nullptr;
    }
    WeaponStatusPtr weapon = WeaponManager::AcquireRandomWeaponStatus(UserCurrencyManager::SmithyCurLevel());
    if (!weapon) {
        UserCurrencyManager::AddStackableItem(type, amount, /*isCollectEvent=*/false);
        return nullptr;
    }
    // Reached only with a weapon in hand: a refunded draw earns no smithy experience and is not
    // counted as an event. Each successful draw adds 1.
    UserCurrencyManager::SetSmithyExpAcc(UserCurrencyManager::SmithyExpAcc() + 1);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Smithy_Gacha);
    return weapon;
}

std::optional<ItemFormFillInfo> GachaManager::GetRandomWeaponInfo(E_Rarity rarity) {
    // The drawn rarity is ignored for the first two draws. This one is always the same weapon,
    // with random DPS and bonus options switched off, so the result is predictable.
    if (!OnBoardingManager::FirstGachaDone()) {
        ItemFormFillInfo first = Candidate(FirstWeaponId, E_Rarity::Common, FirstWeaponBonus);
        first.SetIsRandomDPS(false);
        first.SetIsBonusOption(false);
        OnBoardingManager::SetFirstGachaDone(true);
        return first;
    }
    if (!OnBoardingManager::SecondGachaDone()) {
        // This is a copy of the candidate, so the bonus set below does not stay in the shared
        // list.
        std::optional<ItemFormFillInfo> second = GetRarityRandomWeapon(E_Rarity::Common);
        if (second) {
            second->SetFixedDPSAdd(SecondWeaponBonus);
        }
        // Set even when no weapon was found, so the next call goes on to the ordinary rules.
        OnBoardingManager::SetSecondGachaDone(true);
        return second;
    }
    if (rarity != E_Rarity::NONE) {
        return GetRarityRandomWeapon(rarity);
    }
    const std::vector<const WeaponData*> weapons = WeaponData::GetAllData();
    return weapons.empty() ? std::nullopt : std::optional(Candidate(AnyOf(weapons)->id, E_Rarity::Common));
}

std::optional<ItemFormFillInfo> GachaManager::GetRarityRandomWeapon(E_Rarity rarity) {
    if (const std::vector<ItemFormFillInfo>& candidates = _candidates[rarity]; !candidates.empty()) {
        return AnyOf(candidates);
    }
    Log::Error(
        "[GachaHelper.GetRandomAlly] 무기 가챠 데이터 누락! 무기는 레어도별로 최소 하나씩은 데이터가 존재해야 합니다! "
        "(누락된 레어도 = {0}) 일단 가장 안좋은 아이템을 지급합니다.",
        rarity);
    // A rarity without weapons falls back to the first Common one, without a random choice. If
    // there are no Common weapons either, the caller gets an empty optional and must handle it.
    const std::vector<ItemFormFillInfo>& commons = _candidates[E_Rarity::Common];
    return commons.empty() ? std::nullopt : std::optional(commons.front());
}

}  // namespace Zentoria::ForWeapon
