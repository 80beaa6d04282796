#pragma once

#include <cstdint>
#include <memory>

#include "data/currency/ItemAmounts.h"
#include "runtime/GameTimer.h"

namespace Zentoria::SaveData {
class SaveData_UserCurrency;
}

namespace Zentoria::UserCurrency {

/// The player's wallet: gold, gems and the inventory; the levels of the player and the smithy; the cargo that he
/// carries in the field; the home portal's cool time; and the pickup combo.
///
/// Every change skips an equal value, reserves a save for the next frame and fires its events at once. Their listeners
/// may call the wallet again. Before `Init` reads give neutral values and changes do nothing.
class UserCurrencyManager {
public:
    /// Any change of gold, gems or an inventory amount.
    static inline Event<> OnChangeCurrency;
    static inline Event<std::int64_t> OnChangeGold;
    static inline Event<std::int64_t> OnChangeGem;
    /// The type and its new amount; gold and gems too.
    static inline Event<E_StackableItemType, std::int64_t> OnChangeStackableItem;

    static inline Event<int> OnChangeLevel;
    // The `_Acc` events carry the accumulated experience that was asked for, which may lie above the cap; the other two
    // carry the experience within the level. The `int` is the level.
    static inline Event<std::int64_t> OnChangeExp_Acc;
    static inline Event<std::int64_t> OnChangeExp;
    static inline Event<std::int64_t, int> OnChangeExp_WithLevel_Acc;
    static inline Event<std::int64_t, int> OnChangeExp_WithLevel;
    static inline Event<> OnChangeSmithyExpAcc;
    static inline Event<> OnChangeSmithyLevel;

    static inline Event<std::int64_t> OnChangeMaxCargo;
    /// The type (every tier of gold as gold) and the amount added.
    static inline Event<E_StackableItemType, std::int64_t> OnAddStackableItem_Cargo;
    /// The cargo itself.
    static inline Event<const ItemAmounts&> OnChangeStackableItem_Cargo;
    static inline Event<> OnEat_DuringCargoMaxed;
    static inline Event<> OnEnterPortal;

    /// Takes the record from the save store; false when it has none. The application object must exist.
    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }
    static void ReserveSave();
    static void ReserveLoosySave();

    // Gold, gems and the inventory. The tiers of gold are set, added, checked and paid as gold.

    static std::int64_t Gold();
    static std::int64_t Gem();
    static std::int64_t GetStackableItemAmount(E_StackableItemType type);
    /// Everything but gold and gems.
    static const ItemAmounts& GetAllStackableItemAmount();
    /// Whether the inventory has ever had an entry for the type. Always true for gold, never for gems.
    static bool CheckStackableItemEatBefore(E_StackableItemType type);
    /// Inventory amounts stop at 0; gold and gems do not.
    static void SetStackableItem(E_StackableItemType type, std::int64_t amount);
    /// `isCollectEvent` counts the items for the quests.
    static void AddStackableItem(E_StackableItemType type, std::int64_t addAmount, bool isCollectEvent = true);
    static void AddStackableItems(const ItemAmounts& addList, bool isCollectEvent = true);
    static bool CheckStackableItemEnough(E_StackableItemType type, std::int64_t amount);
    /// Pays all of it or nothing.
    static bool TryPayStackableItem(E_StackableItemType type, std::int64_t payAmount);

    // The player's level, which follows from the accumulated experience.

    static int Level();
    static std::int64_t Exp_Acc();
    /// Within the level.
    static std::int64_t Exp();
    /// From this level to the next.
    static std::int64_t TotalRequireExp();
    static float ExpRate();
    static void AddExp(std::int64_t amount);
    static int GetLevelFromAccExp(std::int64_t curExp_Acc);
    static void ForceSetLevel_AndFillExpAcc(int level);

    // The smithy's level, which rises only when it is bought.

    static int SmithyCurLevel();
    static void SetSmithyCurLevel(int level);
    /// The current level when that is the last.
    static int SmithyNextLevel();
    static bool IsSmithyMaxLevel();
    static int SmithyExpAcc();
    /// No more than the last level requires.
    static void SetSmithyExpAcc(int expAcc);
    static bool IsEnableSmithyUpgrade();
    static void ExecuteSmithyLevelUp();
    static void ForceSetSmithyLevel_AndFillExpAcc(int level);
    static int GetSmithyLevelFromAccExp(int curExp_Acc);

    // The cargo. Callers test the capacity, and may exceed it.

    /// It may hold entries of 0.
    static const ItemAmounts& CargoItemList();
    static std::int64_t MaxCargo();
    static void SetMaxCargo(std::int64_t maxCargo);
    /// The running total. It is not saved: 0 until `ReCalculateCurCargoAmount`.
    static std::int64_t CurCargo() { return _curCargo; }
    static void SetCurCargo(std::int64_t curCargo) { _curCargo = curCargo; }
    static void ReCalculateCurCargoAmount();
    /// Leaves an entry of 0 for a type that is not carried.
    static std::int64_t GetStackableItemAmount_Cargo(E_StackableItemType type);
    /// Leaves `CurCargo` to the caller.
    static void SetStackableItem_Cargo(E_StackableItemType type, std::int64_t amount);
    /// This is where pickups count for the quests; unloading counts nothing.
    static void AddStackableItem_Cargo(E_StackableItemType type, std::int64_t addAmount);
    static void RemoveStackableItem_Cargo(E_StackableItemType type, std::int64_t removeAmount);
    static bool TryPayStackableItem_Cargo(E_StackableItemType type, std::int64_t payAmount);
    static bool CheckCargoMaxed() { return CurCargo() >= MaxCargo(); }
    static bool CheckCargoEnough(std::int64_t addAmount);
    static void CallEvent_EatDuringCargoMaxed() { OnEat_DuringCargoMaxed(); }
    static void ClearAllStackableItem_Cargo();
    /// Empties the cargo at once and credits the inventory `waitSec` scaled seconds later.
    static void ClearCargoToInventory(float waitSec = 0.0f);

    // The home portal, in `DateTime` ticks on the local clock.

    static std::int64_t LastEnterPortalTimeTick();
    static void SetLastEnterPortalTimeTick(std::int64_t tick);
    static std::int64_t PortalCooltimeTick();
    static std::int64_t NextPortalTimeTick();
    static bool IsPortalCooltimeReady();

    // Pickups in quick succession raise the pitch of their sound.

    static void AddSFXCombo();
    /// Climbs from 0 to 9, then goes round from 5.
    static int Combo_Pitch();

    // For the cheat panel.

    static void CheatGetMoney();
    static void CheatResetMoney();
    static void CheatSetExpAcc(std::int64_t expAcc) { SetExp_Acc(expAcc); }
    static void CheatSetLevel(int level) { ForceSetLevel_AndFillExpAcc(level); }
    static void CheatLevelUp();
    static void CheatResetLevel();
    static void CheatSetSmithyLevel(int level) { ForceSetSmithyLevel_AndFillExpAcc(level); }
    static void CheatSetSmithyExpAcc(int expAcc) { SetSmithyExpAcc(expAcc); }
    static void CheatGainSmithyExp();
    static void CheatResetSmithyData();

private:
    static constexpr float _C_COMBO_RESET_DURATION = 1.0f;  ///< Scaled seconds without a pickup.
    static constexpr int comboPitchRotationCount = 5;

    static E_StackableItemType WithoutTier(E_StackableItemType type);
    static void SetGold(std::int64_t gold);
    static void SetGem(std::int64_t gem);
    static void AnnounceAmount(E_StackableItemType type, std::int64_t amount);
    static void CountCollected(E_StackableItemType type, std::int64_t amount);

    static void SetLevel(int level);
    static void SetExp_Acc(std::int64_t expAcc);
    static void RecalculateLevel_ByCurAccExp(bool wasLowered);
    static void RecalculateSmithyLevel_ByCurAccExp();
    /// The counts of the player's and the smithy's level-ups, to what the saved levels prove.
    static void RepairLevelCounts();

    static Routine Co_Unload(std::shared_ptr<ItemAmounts> load, float waitSec);

    static GameTimer& ComboResetTimer();
    static Routine Co_TickCombo();
    static void ResetCombo() { _combo = 0; }

    static inline std::shared_ptr<SaveData_UserCurrency> _saveData;
    static inline bool _isInit = false;
    static inline int _combo = 0;
    static inline std::int64_t _curCargo = 0;
};

}  // namespace Zentoria::UserCurrency
