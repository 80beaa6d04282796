/*
 * Runs the life of a chest, from an empty slot through a timed reveal to its reward, and the
 * timers of the spawners that offer chests in the world. Its state lives in the save record
 * returned by Data, and listeners learn of changes through events. AcquireChest fills a slot and
 * starts the timer, one of the TryRevealComplete calls marks the chest ready once its time has
 * passed, and TryGetReward_RevealedChest_AtSlot pays out and empties the slot. Nothing here ticks
 * by itself: a caller has to ask for completion or a respawn.
 */
#include "economy/chests/ChestManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Chest.h"
#include "data/statics/ChestData.h"
#include "data/statics/ChestSpawnerData.h"
#include "data/statics/RemoteConfig.h"
#include "data/statics/RewardGroupData.h"
#include "economy/chests/ChestManagementView.h"
#include "economy/chests/ChestRewardView.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/DateTime.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::Chest {

namespace {

/// The reward screens show it, so no icons fly.
void Credit(const ItemFormFillInfo& reward) {
    if (reward.Type() == E_ItemType::StackableItem) {
        const auto type = static_cast<E_StackableItemType>(reward.ItemId());
        // The effect flag belongs to the item type, not to this call, so its old value is put back
        // after the item is added.
        const bool usedAbsorbFx = StackableItemHelper::Get_UseAbsorbFx(type);
        StackableItemHelper::Set_UseAbsorbFx(type, false);
        UserCurrencyManager::AddStackableItem(type, reward.Amount());
        StackableItemHelper::Set_UseAbsorbFx(type, usedAbsorbFx);
    } else if (reward.Type() == E_ItemType::Exp) {
        UserCurrencyManager::AddExp(reward.Amount());
    }
}

std::shared_ptr<ChestSpawnerStatus> FindSpawner(int spawnerID, std::string_view operation) {
    // An unknown spawner gives null and a log entry, so callers only need to test the result.
    auto status = ChestManager::ChestSpawnerStatusList().ValueOr(spawnerID);
    if (!status) {
        Log::Error("[ChestManager.{}] status 를 찾을 수 없습니다! :key ={}", operation, spawnerID);
    }
    return status;
}

}  // namespace

bool ChestManager::Init() {
    if (_isInit) {
        return true;
    }
    _saveData = SaveDataManager::GetData<SaveData_Chest>();
    // The init flag is still unset here, so a later call can try again.
    if (!_saveData) {
        Log::Warning("[ChestManager - OnInit] ManagedData is null !");
        return false;
    }
    ChestList& slots = _saveData->OwnChestList;
    // This only grows the list: missing slots become null, and a saved list longer than the limit
    // keeps its chests.
    slots.resize(std::max<std::size_t>(slots.size(), CHEST_SLOT_COUNT_LIMIT));
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot]) {
            slots[slot]->SlotIndex = slot;  // The views index by it, whatever the file said.
        }
    }
    _isInit = true;
    return true;
}

void ChestManager::Release() {
    _saveData.reset();
    _isInit = false;
}

void ChestManager::ReserveSave() {
    // Without a save record nothing is reserved, so changes to the stand-by record in Data are not
    // saved.
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void ChestManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

const ChestList& ChestManager::OwnChestList() {
    return Data().OwnChestList;
}

int ChestManager::UnlockedSlotCount() {
    // Limits the count on reading only; the record and the events of SetUnlockChestSlotCount carry
    // it as it was given.
    return std::clamp(Data().UnlockedSlotCount, 0, CHEST_SLOT_COUNT_LIMIT);
}

void ChestManager::SetUnlockChestSlotCount(int count) {
    Data().UnlockedSlotCount = count;
    GlobalEventManager::SetEventCount(E_GlobalEventType::Chest_SlotOpen, count);
    OnChangeMaxSlotCount(count);
    ReserveSave();
}

std::optional<int> ChestManager::TryGetEmptySlotIndex() {
    const ChestList& slots = OwnChestList();
    // The lowest empty slot decides. With 3 slots unlocked and 0 to 2 full, the search finds slot
    // 3, which is locked, and the result is empty; any later gap would be locked too.
    const auto empty = std::ranges::find(slots, nullptr);
    const int slot = static_cast<int>(empty - slots.begin());
    return empty != slots.end() && slot < UnlockedSlotCount() ? std::optional(slot) : std::nullopt;
}

ChestStatusPtr ChestManager::GetChestStatus_BySlotIndex(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::min<int>(CHEST_SLOT_COUNT_LIMIT, static_cast<int>(OwnChestList().size()))) {
        Log::Error("[ChestManager.GetChestStatus_BySlotIndex] 범위 밖의 상자에 접근하려 합니다! : slotIndex={0}",
                   slotIndex);
        return nullptr;
    }
    if (slotIndex >= UnlockedSlotCount()) {
        Log::Error(
            "[ChestManager.GetChestStatus_BySlotIndex] 구매하지 않은 범위의 상자에 접근하려 합니다! : slotIndex={0}, "
            "UnlockedSlotCount={1}",
            slotIndex, UnlockedSlotCount());
        return nullptr;
    }
    // Can still be null, without a log entry, when the slot is unlocked but empty.
    return OwnChestList()[slotIndex];
}

ChestStatusPtr ChestManager::GetChestStatus_ByChestId(int chestId) {
    // With two chests of the same kind, the one in the lower slot is returned.
    const auto found =
        std::ranges::find_if(OwnChestList(), [=](const auto& chest) { return chest && chest->ID_Chest == chestId; });
    return found != OwnChestList().end() ? *found : nullptr;
}

bool ChestManager::AcquireChest(int chestId) {
    const std::optional<int> slot = TryGetEmptySlotIndex();
    if (!slot) {
        Log::Error("[상자획득실패] 상자를 먹었지만 빈 슬롯이 없습니다!");
        return false;
    }
    const auto chest = std::make_shared<ChestStatus>(ChestStatus{.ID_Chest = chestId, .SlotIndex = *slot});
    // The chest must be in its slot before the reveal starts, because RevealStartAtSlot finds it
    // by index. That call also reserves the save. Listeners therefore get OnRevealStarted before
    // OnChestAcquired for a new chest.
    Data().OwnChestList[*slot] = chest;
    RevealStartAtSlot(*slot);
    Log::Info("[상자획득] slotIndex={0}, chestID={1}!", *slot, chestId);
    OnChestAcquired(chest);
    GlobalEventManager::AddEventCount(E_GlobalEventType::GetTreasureBox);
    return true;
}

void ChestManager::RevealStartAtSlot(int slotIndex) {
    const ChestStatusPtr chest = ChestAt(slotIndex, "RevealStart");
    if (!chest) {
        return;
    }
    // The first chest ever takes its time from the remote config and uses up that exception. Later
    // ones take it from their kind. An unknown kind keeps 0 seconds, so the chest is due at once.
    double seconds = 0.0;
    if (!OnBoardingManager::FirstChestAcquired()) {
        seconds = StringExtension::RemoteConfigToFloat(RemoteConfig::FirstChest_OpenTimeSec);
        OnBoardingManager::SetFirstChestAcquired(true);
    } else if (const ChestData* kind = ChestData::Get(chest->ID_Chest)) {
        seconds = kind->RevealTimeSec;
    }
    const DateTime now = DateTime::Now();
    // Both ends are stored as clock times, not as time left, so the wait goes on while the game is
    // closed. A reveal of 60 seconds finishes 60 seconds after the start tick.
    chest->RevealStartTimeTick = now.ticks;
    chest->RevealFinishTimeTick = now.AddSeconds(seconds).ticks;
    OnRevealStarted(chest);
    ReserveSave();
}

bool ChestManager::TryRevealCompleteChest_AtSlot(int slotIndex) {
    const ChestStatusPtr chest = ChestAt(slotIndex, "TryRevealComplete");
    // A chest is due at its finish tick exactly. One that is already complete passes again and is
    // announced again, so listeners must cope with repeats.
    if (!chest || DateTime::Now().ticks < chest->RevealFinishTimeTick) {
        return false;
    }
    MarkReady(chest);
    return true;
}

void ChestManager::TryRevealCompleteChest_AllSlot() {
    for (int slot = 0; slot < std::ssize(OwnChestList()); ++slot) {
        // Empty slots are skipped here because ChestAt logs an error for them.
        if (OwnChestList()[slot]) {
            TryRevealCompleteChest_AtSlot(slot);
        }
    }
}

void ChestManager::ForceRevealAllChest() {
    // Walks a copy of the list, so a listener may fill or empty slots during the loop. The finish
    // times stay as they are.
    for (const ChestStatusPtr& chest : ChestList(OwnChestList())) {
        if (chest) {
            MarkReady(chest);
        }
    }
}

bool ChestManager::TryGetReward_RevealedChest_AtSlot(int slotIndex) {
    const ChestStatusPtr chest = ChestAt(slotIndex, "TryGetReward");
    // The state decides, not the clock: a chest whose time is up still gives nothing until a
    // TryRevealComplete call has marked it.
    if (!chest || chest->State != E_ChestOpenState::RevealComplete) {
        return false;
    }
    GetChestRewardAndRemove_AtSlot(slotIndex);
    GlobalEventManager::AddEventCount(E_GlobalEventType::OpenTreasureBox);
    return true;
}

void ChestManager::GetChestRewardAndRemove_AtSlot(int slotIndex) {
    // The local pointer keeps the status alive after its slot is reset, so listeners of
    // OnChestOpened still receive it. The state is not tested here.
    if (const ChestStatusPtr chest = ChestAt(slotIndex, "TryGetReward")) {
        GetChestReward(chest->ID_Chest);
        Data().OwnChestList[slotIndex].reset();
        OnChestOpened(chest);
        ReserveSave();
    }
}

bool ChestManager::CanGetChestReward(int chestID) {
    const ChestData* kind = ChestData::Get(chestID);
    // An unknown chest fails silently, while a known one whose reward group has no rows is logged.
    if (kind != nullptr &&
        std::ranges::count(RewardGroupData::GetAllData(), kind->RewardGroupId, &RewardGroupData::Group) == 0) {
        Log::Error("[ChestManager.GetChestReward] Chest {} names the reward group {}, which has no rows", chestID,
                   kind->RewardGroupId);
        return false;
    }
    return kind != nullptr;
}

void ChestManager::GetChestReward(int chestID) {
    if (CanGetChestReward(chestID)) {
        // The list is drawn once, then credited and shown, so the screen shows the same rewards
        // that were credited. It is moved away only after crediting.
        RewardList rewards = RewardGroupData::GetRewardList(ChestData::Get(chestID)->RewardGroupId);
        std::ranges::for_each(rewards, Credit);
        ShowChestRewardView(chestID, std::move(rewards));
    }
}

const OrderedMap<int, std::shared_ptr<ChestSpawnerStatus>>& ChestManager::ChestSpawnerStatusList() {
    return Data().ChestSpawnerStatusList;
}

std::optional<ChestManager::Spawner> ChestManager::RegistChestSpawner(std::string_view spawnerKey) {
    const auto* data = DataBase::Get<ChestSpawnerData>(spawnerKey);
    if (data == nullptr) {
        Log::Error("ChestSpawnKey 를 찾을 수 없습니다! :key ={}", spawnerKey);
        return std::nullopt;
    }
    // The index operator adds an empty entry for a spawner met for the first time, which is then
    // filled with a first chest. The returned status is shared with the record, so later changes
    // show in both.
    auto& status = Data().ChestSpawnerStatusList[data->id];
    if (!status) {
        status = std::make_shared<ChestSpawnerStatus>();
        status->SpawnedChestID = ChestSpawnerData::GetNextChestID(data->id, 0, status->NextChestIndex);
    }
    return Spawner{data, status};
}

bool ChestManager::TryRespawnChest(int spawnerID) {
    const auto status = FindSpawner(spawnerID, "TryRespawnChest");
    // Refuses while a chest is still waiting or the cooldown runs.
    if (!status || status->IsChestSpawned() || DateTime::Now().ticks < status->RespawnFinishTimeTick) {
        return false;
    }
    status->SpawnedChestID =
        ChestSpawnerData::GetNextChestID(spawnerID, status->NextChestIndex, status->NextChestIndex);
    ReserveSave();
    return true;
}

bool ChestManager::TryPickUpChest(int spawnerID) {
    const auto status = FindSpawner(spawnerID, "TryPickUpChest");
    const auto* data = DataBase::Get<ChestSpawnerData>(spawnerID);
    if (!status || data == nullptr || !status->IsChestSpawned()) {
        return false;
    }
    status->SpawnedChestID = -1;
    // One second is added to the cooldown, so 30 seconds in the data become 31. Picking up only
    // empties the spawner; putting the chest into a slot is the work of AcquireChest.
    status->RespawnFinishTimeTick = DateTime::Now().AddSeconds(data->RespawnCoolTimeSec + 1.0).ticks;
    return true;
}

void ChestManager::RegistChestStatusView(IChestStatusView& view) {
    // A second registration is ignored, as it would make each event call the view twice. An event
    // added here also has to be removed in UnRegistChestStatusView.
    if (std::ranges::count(ViewList, &view, &Ref<IChestStatusView>::Get) == 0) {
        ViewList.emplace_back(view);
        OnChestAcquired += {&view, &IChestStatusView::OnAcquiredChest};
        OnRevealStarted += {&view, &IChestStatusView::OnRevealStarted};
        OnRevealCompleted += {&view, &IChestStatusView::OnRevealCompleted};
    }
}

void ChestManager::UnRegistChestStatusView(IChestStatusView& view) {
    std::erase(ViewList, &view);
    OnChestAcquired -= {&view, &IChestStatusView::OnAcquiredChest};
    OnRevealStarted -= {&view, &IChestStatusView::OnRevealStarted};
    OnRevealCompleted -= {&view, &IChestStatusView::OnRevealCompleted};
}

void ChestManager::ShowManagementView(Callback<> onClose) {
    // The view expects exactly this one argument, a pointer to the list, through which it sees
    // later changes.
    ViewManager::ShowView<ChestManagementView>(std::move(onClose), &OwnChestList());
}

void ChestManager::HideManagementView() {
    ViewManager::HideView<ChestManagementView>();
}

void ChestManager::ShowChestRewardView(int chestID, RewardList fillInfoList) {
    ViewManager::ShowView<ChestRewardView>({}, chestID, std::move(fillInfoList));
}

void ChestManager::HideChestRewardView() {
    ViewManager::HideView<ChestRewardView>();
}

SaveData_Chest& ChestManager::Data() {
    // Stands in before Init and after Release, so readers need no null test. It is one object for
    // the whole run and keeps what is written to it.
    static SaveData_Chest newGame;
    return _saveData ? *_saveData : newGame;
}

ChestStatusPtr ChestManager::ChestAt(int slotIndex, std::string_view operation) {
    // An index out of range is treated like an empty slot: null and a log entry.
    ChestStatusPtr chest =
        slotIndex >= 0 && slotIndex < std::ssize(OwnChestList()) ? OwnChestList()[slotIndex] : nullptr;
    if (!chest) {
        Log::Error("빈 슬롯을 {} 했습니다! : SlotIndex={}", operation, slotIndex);
    }
    return chest;
}

void ChestManager::MarkReady(const ChestStatusPtr& chest) {
    // Set before the event, so that a view refreshing itself in response reads the complete state.
    chest->State = E_ChestOpenState::RevealComplete;
    OnRevealCompleted(chest);
    ReserveSave();
}

}  // namespace Zentoria::Chest
