#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Zentoria.h"
#include "data/currency/ItemFormFillInfo.h"
#include "economy/chests/ChestSpawnerStatus.h"
#include "economy/chests/ChestStatus.h"

namespace Quillfen::Statics {
struct ChestSpawnerData;
}
namespace Zentoria::SaveData {
class SaveData_Chest;
}

namespace Zentoria::Chest {

using ChestStatusPtr = std::shared_ptr<ChestStatus>;
/// One entry a slot; an empty slot is null.
using ChestList = std::vector<ChestStatusPtr>;
using RewardList = std::vector<ItemFormFillInfo>;

/// Something that shows the slots and wants to hear of their changes.
class IChestStatusView {
public:
    virtual ~IChestStatusView() = default;

    virtual std::string_view PopupName() const = 0;
    virtual void OnAcquiredChest(const ChestStatusPtr& status) = 0;
    virtual void OnRevealStarted(const ChestStatusPtr& status) = 0;
    virtual void OnRevealCompleted(const ChestStatusPtr& status) = 0;
};

/// Keeps the chests that wait in the store's slots, and the spawners' records. Its times are the wall clock's, and a
/// chest turns ready only when somebody asks.
class ChestManager {
public:
    static constexpr int CHEST_SLOT_COUNT_LIMIT = 5;

    /// A spawner's table row and saved record; neither is null.
    struct Spawner {
        const ChestSpawnerData* data;
        std::shared_ptr<ChestSpawnerStatus> status;
    };

    static inline Event<const ChestStatusPtr&> OnChestAcquired;
    static inline Event<const ChestStatusPtr&> OnRevealStarted;
    static inline Event<const ChestStatusPtr&> OnRevealCompleted;
    static inline Event<const ChestStatusPtr&> OnChestOpened;
    static inline Event<int> OnChangeMaxSlotCount;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }
    static void ReserveSave();
    static void ReserveLoosySave();

    // The slots

    static const ChestList& OwnChestList();
    static const ChestList& GetAllChestStatus() { return OwnChestList(); }
    static int UnlockedSlotCount();
    static void SetUnlockChestSlotCount(int count);
    static std::optional<int> TryGetEmptySlotIndex();
    static bool IsFullSlot() { return !TryGetEmptySlotIndex(); }
    /// A slot that is not open is an error line.
    static ChestStatusPtr GetChestStatus_BySlotIndex(int slotIndex);
    static ChestStatusPtr GetChestStatus_ByChestId(int chestId);

    /// Puts it into the first empty slot and starts its timer.
    static bool AcquireChest(int chestId);
    static void RevealStartAtSlot(int slotIndex);
    /// True, with the event, whenever its time is up.
    static bool TryRevealCompleteChest_AtSlot(int slotIndex);
    static void TryRevealCompleteChest_AllSlot();
    static void ForceRevealAllChest();

    /// Opens the chest, if it is ready.
    static bool TryGetReward_RevealedChest_AtSlot(int slotIndex);
    static void GetChestRewardAndRemove_AtSlot(int slotIndex);
    /// Whether the tables know that kind and what it holds; if not, that is an error line.
    static bool CanGetChestReward(int chestID);
    /// Pays out a chest of that kind, and shows what it held.
    static void GetChestReward(int chestID);

    // The spawners

    static const OrderedMap<int, std::shared_ptr<ChestSpawnerStatus>>& ChestSpawnerStatusList();
    /// A new spawner has its first chest at once. None, with an error line, for an unknown key.
    static std::optional<Spawner> RegistChestSpawner(std::string_view spawnerKey);
    static bool TryRespawnChest(int spawnerID);
    /// Reserves no save: a chest that is lost on the way home is back after a crash.
    static bool TryPickUpChest(int spawnerID);

    // The screens

    static void RegistChestStatusView(IChestStatusView& view);
    static void UnRegistChestStatusView(IChestStatusView& view);
    static void ShowManagementView(Callback<> onClose = {});
    static void HideManagementView();
    static void ShowChestRewardView(int chestID, RewardList fillInfoList);
    static void HideChestRewardView();

private:
    static SaveData_Chest& Data();
    static ChestStatusPtr ChestAt(int slotIndex, std::string_view operation);
    static void MarkReady(const ChestStatusPtr& chest);

    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_Chest> _saveData;
    static inline std::vector<Ref<IChestStatusView>> ViewList;
};

}  // namespace Zentoria::Chest
