/*
 * Lets a bot with the Spender policy spend on impulse. Affordable turns what the wallet can pay
 * for right now into a list of closures, and Splurge shuffles it, runs a few and sometimes
 * recycles weapons or browses screens as well. The time of the next spree, the choice of errands
 * and the browsing all draw from _whim, so an added or reordered draw changes the later choices
 * for the same seed.
 */
#include <array>

#include "battle/AbilityManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "economy/buildings/BuildingBase.h"
#include "gear/gacha/GachaManager.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

using Wallet = UserCurrencyManager;

constexpr double LeastPause = 5.0;  ///< Seconds between sprees.
constexpr double MostPause = 40.0;
constexpr int MostErrands = 3;
constexpr double RecycleChance = 0.15;
// Rolled twice in a spree: a screen is tried in 40 of 100 sprees, and a screen within it in at
// most 16 of 100, as 0.4 * 0.4 = 0.16.
constexpr double BrowseChance = 0.4;
constexpr int SmithyId = 3;
// The order has no effect on what is bought first, since Splurge shuffles the errands.
constexpr std::array Trainable = {E_AbilityType::Power,
                                  E_AbilityType::Cargo,
                                  E_AbilityType::MoveSpeed,
                                  E_AbilityType::Hp,
                                  E_AbilityType::Crit_Rate,
                                  E_AbilityType::AttackSpeed,
                                  E_AbilityType::HPRegen,
                                  E_AbilityType::DoubleAttack_Rate,
                                  E_AbilityType::TripleAttack_Rate};
constexpr std::array Upgradable = {1, 2, 3, 4, 5};  ///< Bonfire, chest house, smithy, lumber mill, quarry.
/// The screens that only show something: the menu's, the map, the settings; then the screens within them.
constexpr auto Screens = std::to_array<std::string_view>(
    {"BTN_Ability", "BTN_Weapon", "BTN_Costume", "BTN_Minimap", "BTN_Setting", "BTN_SmithyUpgrade"});
constexpr auto InnerScreens = std::to_array<std::string_view>(
    {"BTN_Info", "BTN_Wardrobe", "BTN_OpenRecycle", "BTN_Slot0", "BTN_Slot1", "BTN_SkillInfo"});

bool CanPay(const std::vector<CurrencyInfo>& price) {
    // A price without parts counts as payable.
    return std::ranges::all_of(
        price, [](const CurrencyInfo& part) { return Wallet::CheckStackableItemEnough(part.CostType, part.Amount); });
}

bool IsUnlocked(E_AbilityType ability) {
    const auto* row =
        AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(ability, AbilityManager::GetAbilityLevel(ability));
    // The row is the one for the ability's present level, and without a row there is nothing to
    // buy. A LockCondType of 0 sets no condition. With a LockCondLevel of 10 the other ability
    // must have reached 10, and 9 is not enough.
    return row != nullptr &&
           (row->LockCondType == 0 || AbilityManager::GetAbilityLevel(row->LockCondType_Enum) >= row->LockCondLevel);
}

bool CanBuySlot() {
    // The costs are keyed by the number of slots already unlocked, so with 2 unlocked row 2 holds
    // the price of the next. No row means no slot left to buy.
    const auto* slot = DataBase::Get<SubWeaponUnlockCostData>(WeaponManager::UnlockedSlotCount());
    return slot != nullptr && Wallet::Level() >= slot->RequireLevel &&
           Wallet::CheckStackableItemEnough(slot->RequireType_Enum, slot->RequireCost);
}

bool CanUpgrade(int buildingId) {
    const BuildingBase* building = WorldManager::Instance().TryGetBuildingObject(buildingId);
    if (building == nullptr || !building->IsInstalled() || building->CurLevel() >= building->GetLimitMaxLevel()) {
        return false;
    }
    const auto* price = building->GetUpgradeCostInfos(building->CurLevel());
    return price != nullptr && CanPay(*price) && (buildingId != SmithyId || Wallet::IsEnableSmithyUpgrade());
}

}  // namespace

// Only collects and buys nothing itself. Each errand is checked on its own against the wallet as
// it stands now, and nothing is set aside for it. The closures hold this, so they must not outlive
// the bot.
std::vector<std::function<void()>> Bot::Affordable() {
    std::vector<std::function<void()>> errands;
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenAbility)) {
        for (const E_AbilityType ability : Trainable) {
            if (AbilityManager::IsPurchasable(ability) && IsUnlocked(ability)) {
                errands.emplace_back([this, ability] { _hands.Train(ability); });
            }
        }
    }
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponInventory)) {
        for (int slot = 0; slot < WeaponManager::UnlockedSlotCount(); ++slot) {
            const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
            if (weapon && WeaponManager::CheckEnableUpgradeWeapon(weapon->Rarity(), weapon->Level())) {
                errands.emplace_back([this, slot] { _hands.LevelUpWeapon(slot); });
            }
        }
        if (CanBuySlot()) {
            errands.emplace_back([this] { _hands.BuySlot(); });
        }
    }
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenGacha) && CanPay({GachaManager::Price()})) {
        errands.emplace_back([this] {
            _hands.Draw();
            Rearm();
        });
    }
    for (const int building : Upgradable) {
        if (CanUpgrade(building)) {
            errands.emplace_back([this, building] { Extend(building); });
        }
    }
    return errands;
}

bool Bot::Splurge() {
    if (_policy != Policy::Spender || _session.Seconds() < _nextSplurge) {
        return false;
    }
    _doing = "splurging";
    std::uniform_real_distribution<double> chance;
    // Set before the errands run, so the pause counts from the start of the spree. A spree that
    // finds nothing to buy still uses up its turn and gives true.
    _nextSplurge = _session.Seconds() + std::uniform_real_distribution(LeastPause, MostPause)(_whim);
    std::vector<std::function<void()>> errands = Affordable();
    std::ranges::shuffle(errands, _whim);
    // With 7 errands and a roll of 2, the first two of the shuffled list remain. The minimum
    // matters, because growing the list would add empty functions, and calling one throws.
    errands.resize(std::min<std::size_t>(errands.size(), std::uniform_int_distribution(1, MostErrands)(_whim)));
    for (const auto& errand : errands) {
        errand();
    }
    // With a SubWeaponCount of 4 he must own at least 6 weapons before any are recycled.
    if (chance(_whim) < RecycleChance && WeaponManager::OwnList().Count() > WeaponManager::SubWeaponCount() + 1) {
        _hands.RecycleSpares();
    }
    if (chance(_whim) < BrowseChance) {
        const auto any = [this](std::span<const std::string_view> names) {
            // The list must not be empty, or the size less one would wrap round to a huge index.
            return names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(_whim)];
        };
        if (_hands.Tap(any(Screens))) {
            _legs.Stand(std::uniform_real_distribution(0.5, 3.0)(_whim));
            if (chance(_whim) < BrowseChance && _hands.Tap(any(InnerScreens))) {
                _legs.Stand(std::uniform_real_distribution(0.5, 3.0)(_whim));
            }
        }
        // Runs even when no screen opened, so that the spree does not leave one open behind it.
        _hands.DismissAll();
    }
    return true;
}

}  // namespace Zentoria::Drive
