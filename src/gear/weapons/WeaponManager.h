#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/currency/CurrencyInfo.h"
#include "data/currency/ItemAmounts.h"
#include "gear/E_WeaponCategory.h"
#include "gear/weapons/WeaponStatus.h"

namespace Quillfen::Statics {
struct WeaponData;
}
namespace Zentoria::Common {
class ItemFormFillInfo;
class WeaponFormInfo;
}  // namespace Zentoria::Common
namespace Zentoria::SaveData {
class SaveData_Weapon;
}

namespace Zentoria::ForWeapon {

using WeaponStatusPtr = std::shared_ptr<WeaponStatus>;

/// Owns the player's weapons and the six slots they are equipped in. Slot 0 is the main weapon; slot k is the
/// sub-weapon with sub index k - 1. Every change reserves a save. Before `Init` it answers as for a new game.
class WeaponManager {
public:
    static constexpr int C_WEAPON_SLOT_COUNT_MIN = 1;
    static constexpr int C_WEAPON_SLOT_COUNT_MAX = 6;
    static constexpr int NoWeapon = -1;

    static inline Event<> OnFinishInit;
    static inline Event<const WeaponStatusPtr&> OnAcquireWeapon;
    static inline Event<const WeaponStatusPtr&> OnDeleteWeapon;
    static inline Event<> OnChangeEquipWeapon;
    static inline Event<> OnChangeEquipWeaponLevel;
    static inline Event<const WeaponStatusPtr&> OnEquipMainWeapon;
    static inline Event<const WeaponStatusPtr&> OnUnequipMainWeapon;
    static inline Event<int, const WeaponStatusPtr&> OnEquipSubWeapon;    ///< With the sub index.
    static inline Event<int, const WeaponStatusPtr&> OnUnequipSubWeapon;  ///< With the sub index.
    static inline Event<int> OnChangeMaxSlotCount;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }

    // What is owned. A record that is not there is null.

    static const OrderedMap<int, WeaponStatusPtr>& OwnList();
    static WeaponStatusPtr GetWeaponStatus(int uniqueId);
    static bool HasNewWeapon();
    /// Random draws so far; whoever counts one reserves the save.
    static OrderedMap<E_Rarity, int>& GachaCount_PerRarity();
    static int GetGachaCount(E_Rarity rarity);

    /// The new weapon's unique id, or 0 when the tables do not know it.
    static int AcquireWeapon(int weaponID, bool isRandomDPS, bool isBonusOptions, std::int64_t fixedDPSAdd = 0);
    /// Unequips it first.
    static bool TryDeleteWeapon(int uniqueId);
    /// True the first time that a weapon of this kind is reported.
    static bool TrySaveFirstWeapon(int weaponId);
    static void LockWeapon(int uniqueId, bool isLock);
    static void HideAllRedDot();
    static void ShowDetailView(const WeaponFormInfo& formInfo, Callback<> onClose = {});
    static void ReserveSave();

    // Random weapons (WeaponManagerDraws.cpp)

    /// By the odds of that group. The record's unique id is 0 when no weapon came of it.
    static ItemFormFillInfo AcquireRandomWeapon(int gachaRateGroupId);
    static WeaponStatusPtr AcquireRandomWeaponStatus(int gachaRateGroupId);
    static void AddGachaCount(E_Rarity rarity);
    /// 0 for `NONE`.
    static int CheatRandomWeaponId(E_Rarity rarity);

    // What is equipped

    static int EquipingUniqueId_Main();
    static void SetEquipingUniqueId_Main(int uniqueId);
    static bool IsEquippingMainWeapon() { return EquipingUniqueId_Main() != NoWeapon; }
    static WeaponStatusPtr GetEquipingMainWeaponStatus() { return GetWeaponStatus(EquipingUniqueId_Main()); }
    static const WeaponData* GetEquipingMainWeaponData();
    /// Sub index to unique id.
    static const OrderedMap<int, int>& EquipingWeaponId_SubList();
    static int SubWeaponCount() { return EquipingWeaponId_SubList().Count(); }
    /// None, rather than an empty list, without a sub-weapon.
    static std::optional<std::vector<WeaponStatusPtr>> GetEquipingSubWeaponStatuses();
    static WeaponStatusPtr GetWeaponStatusAtSlotIndex(int slotIndex);
    static constexpr bool IsMainSlot(int slotIndex) { return slotIndex == 0; }
    static bool IsEquipped(int uniqueId);

    /// `isForce` opens a slot that is still locked.
    static bool EquipWeapon(int uniqueId, int slotIndex, bool isForce = false);
    static bool EquipMainWeapon(int uniqueId);
    /// Takes a sub index, and leaves the weapon in the main slot if it is there.
    static bool EquipSubWeapon(int uniqueId, int slotIndex, bool isForce = false);
    // The flags ask for `OnChangeEquipWeapon`.
    static void UnEquipMainWeapon(bool isSendEquipChangeCallBack = true);
    static void UnequipSubWeapon(int uniqueId, bool isRecalcuateTotalPower = true);
    static void UnequipSubWeaponAtSlot(int slotIndex, bool isSendEquipChangeCallBack = true);

    /// The main slot included.
    static int UnlockedSlotCount();
    static void SetUnlockedSlotCount(int count);
    /// Pays for the next slot; the level that it requires is for the screen to check.
    static bool TryPurchaseSubWeaponSlot();

    // Levels and their prices (WeaponManagerLevels.cpp)

    /// The damage per second of such a weapon, never below 1. The level is held within the DPS table.
    static std::int64_t CalculateDPS(int level, E_Rarity rarity, float addRate, std::int64_t fixedDPSAdd);

    /// Whether there is a next level and the wallet can pay for it.
    static bool CheckEnableUpgradeWeapon(E_Rarity rarity, int level);
    static bool TryUpgradeWeapon(int uniqueId);
    /// As far as the wallet goes. True for any owned weapon, even when that is no level at all.
    static bool TryUpgradeMaxWeapon(int uniqueId);
    /// Back to level 1; the refund is the caller's business.
    static bool DowngradeWeapon(int uniqueId);
    /// Equips the new weapon in place of the slot's, and the two exchange their levels.
    static void SwapWeaponLevel(int equipSlotIndex, int newUniqueId);
    /// Deletes them, whether locked or equipped, and credits what they are worth.
    static void SellRecycleWeapons(std::span<const int> uniqueIds);
    static void CheatChangeWeaponLevel(int uniqueId, int level);

    // The prices of leaving a level; no gold for a level without a row.
    static CurrencyInfo GetRequireGold(int level);
    static CurrencyInfo GetRequireScroll(int level);
    static CurrencyInfo GetRequireGoldRange(int from, int to);
    /// The scrolls by kind, then the gold, which is always listed.
    static ItemAmounts GetRequireLevelCostRange(int from, int to);
    static ItemAmounts GetRequireTotalLevelCosts(int level) { return GetRequireLevelCostRange(1, level); }

    // The hunter's animation states for a category; -1, with an error line, for none.
    static int GetIdleAnimHash_ByWeaponCategory(E_WeaponCategory category);
    static int GetMoveOverrideAnimHash_ByWeaponCategory(E_WeaponCategory category);

private:
    static SaveData_Weapon& Data();
    static WeaponStatusPtr FindToUpgrade(int uniqueId);
    static bool TryBuyLevel(WeaponStatus& weapon);
    static void AnnounceUpgrade(const WeaponStatus& weapon);
    static void AnnounceLevel(const WeaponStatus& weapon);
    /// The counts of level-ups and the level reached, to what the levels held prove.
    static void RepairLevelUpCounts();

    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_Weapon> _saveData;
};

}  // namespace Zentoria::ForWeapon
