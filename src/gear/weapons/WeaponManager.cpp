/*
 * Keeps the owned weapons, the equipped ids and the count of open slots in one save record, and
 * tells the rest of the game when they change. Init fetches the record, and Data hands it to the
 * other methods. Slots store unique ids, not weapons, so a slot's weapon is found by looking its
 * id up in the owned list, and deletion must clear the slots as well. A change typically writes
 * the record, raises its events, adds to the global counts that quests read, and reserves a save.
 */
#include "gear/weapons/WeaponManager.h"

#include <array>

#include "data/currency/UserCurrencyManager.h"
#include "data/currency/WeaponFormInfo.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Weapon.h"
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "data/statics/WeaponBonusOptionData.h"
#include "data/statics/WeaponData.h"
#include "data/statics/WeaponRandomDPSRange.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "gear/inventory/WeaponDetailView.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

namespace {

struct Stance {
    E_WeaponCategory category;
    AnimationId idle;
    AnimationId move;
};

// Several categories share states: MorningStar stands like Sword, and Wand like CrossBow. Gun,
// AssultRifle and GatlingGun move with Move_Gun, the rest with Move. A new category needs a row
// here, or StateOf returns -1 for it.
constexpr auto Stances = std::to_array<Stance>({
    {E_WeaponCategory::Dagger, "Idle_Dagger", "Move"},
    {E_WeaponCategory::Sword, "Idle_Sword", "Move"},
    {E_WeaponCategory::MorningStar, "Idle_Sword", "Move"},
    {E_WeaponCategory::CrossBow, "Idle_CrossBow", "Move"},
    {E_WeaponCategory::Gun, "Idle_Gun", "Move_Gun"},
    {E_WeaponCategory::Wand, "Idle_CrossBow", "Move"},
    {E_WeaponCategory::Blunt, "Idle_Blunt", "Move"},
    {E_WeaponCategory::Bow, "Idle_Bow", "Move"},
    {E_WeaponCategory::AssultRifle, "Idle_AssultRifle", "Move_Gun"},
    {E_WeaponCategory::GatlingGun, "Idle_GatlingGun", "Move_Gun"},
});

// The member pointer picks which of the two states is read, so both public lookups share one
// search. The caller's name is used just for the error line.
int StateOf(E_WeaponCategory category, AnimationId Stance::*state, std::string_view caller) {
    const auto* stance = std::ranges::find(Stances, category, &Stance::category);
    if (stance == Stances.end()) {
        Log::Error("[WeaponInfo.{}] 정의되지 않은 카테고리 입니다! : {}", caller, category);
        return -1;
    }
    return (stance->*state).hash;
}

/// Distinct options, each as likely as the next; no more than the table has.
BonusOptionList RollBonusOptions(int count) {
    // Types run from 1 to this number, and one without a row in the table is passed over. A new
    // option type beyond it is not rolled until this is raised.
    constexpr int lastOptionType = 12;
    std::vector<const WeaponBonusOptionData*> left;
    for (int type = 1; type <= lastOptionType; ++type) {
        if (const auto* row = WeaponBonusOptionData::Get(static_cast<E_BonusOption>(type))) {
            left.push_back(row);
        }
    }
    BonusOptionList options;
    // Ends early when the table runs out: asking for 5 with 3 rows gives 3 options. A count of 0
    // gives none.
    while (std::ssize(options) < count && !left.empty()) {
        const auto drawn = left.begin() + Random().Range(0, static_cast<int>(left.size()));
        const float percent = Random().Range((*drawn)->MinValue, (*drawn)->MaxValue);
        // The table holds percentages and the option a fraction, so a roll of 8 is stored as 0.08.
        options.emplace_back((*drawn)->BonusOptionType(), percent / 100.0f);
        // Removing the row is what keeps the options distinct. It comes last because it
        // invalidates the iterator that the lines above read through.
        left.erase(drawn);
    }
    return options;
}

}  // namespace

// A second call succeeds without repeating the repairs or the event. After a failed call _isInit
// stays false, so Init can be tried again.
bool WeaponManager::Init() {
    if (_isInit) {
        return true;
    }
    _saveData = SaveDataManager::GetData<SaveData_Weapon>();
    if (!_saveData) {
        Log::Error("[WeaponInfo - OnInit] ManagedData is null !");
        return false;
    }
    _isInit = true;
    // The slots that are open prove the count that the slot quests wait for. A save may have it short, where a kill
    // took the count and not the slot.
    GlobalEventManager::RepairEventCount(E_GlobalEventType::UnlockWeaponSlot, UnlockedSlotCount());
    RepairLevelUpCounts();
    // Raised after the repairs, so listeners find the event counts already corrected.
    OnFinishInit();
    return true;
}

// A weapon comes at level 1 and rises a level at a time, and an exchange of levels keeps them, so the levels held prove
// at least as many level-ups, and a weapon held above level 1 proves that its level was reached, whichever weapon was
// levelled last. A save may lack some that a kill took from the counts and not from the weapons.
void WeaponManager::RepairLevelUpCounts() {
    std::int64_t levelUps = 0;
    int highest = 1;
    for (const auto& [uniqueId, weapon] : OwnList()) {
        // Levels 1, 4 and 3 prove 0 + 3 + 2 = 5 level-ups, with 4 as the highest. The floor of 1
        // keeps a lower level from subtracting.
        levelUps += std::max(weapon->Level(), 1) - 1;
        highest = std::max(highest, weapon->Level());
    }
    GlobalEventManager::RepairEventCount(E_GlobalEventType::Weapon_LevelUp, levelUps);
    if (highest > 1) {
        GlobalEventManager::RepairEventCount(E_GlobalEventType::Weapon_Level_Reached, highest);
    }
}

void WeaponManager::Release() {
    _saveData.reset();
    OnAcquireWeapon.Clear();
    OnEquipSubWeapon.Clear();
    _isInit = false;
}

const OrderedMap<int, WeaponStatusPtr>& WeaponManager::OwnList() {
    return Data().OwnList;
}

WeaponStatusPtr WeaponManager::GetWeaponStatus(int uniqueId) {
    return OwnList().ValueOr(uniqueId);
}

bool WeaponManager::HasNewWeapon() {
    return std::ranges::any_of(OwnList(), [](const auto& owned) { return owned.second->IsNew(); });
}

OrderedMap<E_Rarity, int>& WeaponManager::GachaCount_PerRarity() {
    return Data().GachaCount_PerRarity;
}

int WeaponManager::GetGachaCount(E_Rarity rarity) {
    return GachaCount_PerRarity().ValueOr(rarity);
}

// The random DPS rate depends on the rarity and on how many draws of that rarity are already
// counted, so counting a draw before or after this call changes its input. Without isRandomDPS the
// rate is 0.
int WeaponManager::AcquireWeapon(int weaponID, bool isRandomDPS, bool isBonusOptions, std::int64_t fixedDPSAdd) {
    const WeaponData* kind = WeaponData::Get(weaponID);
    if (kind == nullptr) {
        return 0;
    }
    const E_Rarity rarity = kind->Rarity_Enum;
    const float addRate =
        isRandomDPS ? WeaponRandomDPSRange::GetRandomDPS_AddRate(rarity, GetGachaCount(rarity)) : 0.0f;
    BonusOptionList options;
    if (isBonusOptions) {
        const auto* balance = DataBase::Get<BalancingData_Rarity>(Enum::ToInt(rarity));
        if (balance == nullptr) {
            Log::Error("무기 획득 실패! BalancingData_Rarity의 id({0}) 레어리티가 없습니다!", rarity);
            return 0;
        }
        options = RollBonusOptions(balance->BonusOptionCount);
    }

    // Both failures return before this point, so a failed call leaves the record untouched.
    const int uniqueId = Data().GetUniqueId();
    const auto weapon = std::make_shared<WeaponStatus>(uniqueId, weaponID, /*level=*/1, rarity, addRate, fixedDPSAdd,
                                                       /*isLock=*/false, /*isNew=*/true, std::move(options));
    Log::Info("무기 획득! : uniqueId={0} weapoId={1}", uniqueId, weaponID);
    Data().OwnList.Set(uniqueId, weapon);
    // The weapon is already in the owned list here, so a listener can look it up by its id.
    OnAcquireWeapon(weapon);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Get);
    ReserveSave();
    return uniqueId;
}

bool WeaponManager::TryDeleteWeapon(int uniqueId) {
    const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    if (!weapon) {
        return false;
    }
    // The slots are cleared while the weapon is still owned, because the unequip events find it
    // through the owned list. The local pointer then keeps it alive for OnDeleteWeapon after its
    // removal.
    if (EquipingUniqueId_Main() == uniqueId) {
        UnEquipMainWeapon();
    }
    UnequipSubWeapon(uniqueId);
    Data().OwnList.Remove(uniqueId);
    OnDeleteWeapon(weapon);
    ReserveSave();
    return true;
}

bool WeaponManager::TrySaveFirstWeapon(int weaponId) {
    // Kinds are compared here, not unique ids, so a second copy of a known weapon gives false.
    // Before Init the answer is false too, and nothing is recorded.
    if (!_saveData || std::ranges::count(_saveData->FirstAquiredWeapons, weaponId) > 0) {
        return false;
    }
    _saveData->FirstAquiredWeapons.push_back(weaponId);
    ReserveSave();
    return true;
}

void WeaponManager::LockWeapon(int uniqueId, bool isLock) {
    if (const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId)) {
        weapon->SetIsLock(isLock);
        ReserveSave();
    } else {
        Log::Error("잠글 무기가 없습니다!");
    }
}

void WeaponManager::HideAllRedDot() {
    // Saves are reserved only if some weapon was still marked new.
    if (HasNewWeapon()) {
        for (const auto& [uniqueId, weapon] : OwnList()) {
            weapon->SetIsNew(false);
        }
        ReserveSave();
    }
}

void WeaponManager::ShowDetailView(const WeaponFormInfo& formInfo, Callback<> onClose) {
    const int uniqueId = formInfo.UniqueId();
    const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    if (!weapon) {
        return;
    }
    if (weapon->IsNew()) {
        weapon->SetIsNew(false);
        ReserveSave();
    }
    ViewManager::ShowView<WeaponDetailView>(std::move(onClose), weapon, uniqueId == EquipingUniqueId_Main(),
                                            IsEquipped(uniqueId));
}

void WeaponManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

int WeaponManager::EquipingUniqueId_Main() {
    return Data().Equip_Main;
}

// Writes the id without checking that it is owned and without raising events. EquipMainWeapon does
// both around this call.
void WeaponManager::SetEquipingUniqueId_Main(int uniqueId) {
    Data().Equip_Main = uniqueId;
    ReserveSave();
}

const WeaponData* WeaponManager::GetEquipingMainWeaponData() {
    const WeaponStatusPtr weapon = GetEquipingMainWeaponStatus();
    return weapon ? WeaponData::Get(weapon->WeaponId()) : nullptr;
}

const OrderedMap<int, int>& WeaponManager::EquipingWeaponId_SubList() {
    return Data().Equip_SubList;
}

std::optional<std::vector<WeaponStatusPtr>> WeaponManager::GetEquipingSubWeaponStatuses() {
    std::vector<WeaponStatusPtr> weapons;
    for (const auto& [subIndex, uniqueId] : EquipingWeaponId_SubList()) {
        // An id without an owned weapon is skipped and sub indices are not kept, so a position in
        // the result is not a sub index. Weapons in sub slots 0 and 2 come back at positions 0 and
        // 1.
        if (WeaponStatusPtr weapon = GetWeaponStatus(uniqueId)) {
            weapons.push_back(std::move(weapon));
        }
    }
    return weapons.empty() ? std::nullopt : std::optional(std::move(weapons));
}

WeaponStatusPtr WeaponManager::GetWeaponStatusAtSlotIndex(int slotIndex) {
    // An empty slot yields NoWeapon, which the owned list does not hold, so the result is null.
    return GetWeaponStatus(IsMainSlot(slotIndex) ? EquipingUniqueId_Main()
                                                 : EquipingWeaponId_SubList().ValueOr(slotIndex - 1, NoWeapon));
}

bool WeaponManager::IsEquipped(int uniqueId) {
    return uniqueId == EquipingUniqueId_Main() ||
           std::ranges::any_of(EquipingWeaponId_SubList(), [=](const auto& slot) { return slot.second == uniqueId; });
}

bool WeaponManager::EquipWeapon(int uniqueId, int slotIndex, bool isForce) {
    return IsMainSlot(slotIndex) ? EquipMainWeapon(uniqueId) : EquipSubWeapon(uniqueId, slotIndex - 1, isForce);
}

bool WeaponManager::EquipMainWeapon(int uniqueId) {
    const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    // Equipping the current main weapon again returns false and raises nothing.
    if (!weapon || uniqueId == EquipingUniqueId_Main()) {
        return false;
    }
    // Both removals are told not to raise OnChangeEquipWeapon, so it fires once, below, when the
    // new weapon is in place. The second takes the weapon out of a sub slot, so that it does not
    // fill two slots.
    UnEquipMainWeapon(false);
    UnequipSubWeapon(uniqueId, false);
    SetEquipingUniqueId_Main(uniqueId);
    OnEquipMainWeapon(weapon);
    OnChangeEquipWeapon();
    weapon->SetIsNew(false);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Equip);
    return true;
}

bool WeaponManager::EquipSubWeapon(int uniqueId, int slotIndex, bool isForce) {
    const WeaponStatusPtr weapon = GetWeaponStatus(uniqueId);
    if (!weapon) {
        return false;
    }
    if (slotIndex < 0) {
        Log::Error("[WeaponInfo.EquipWeapon] 슬롯 index가 0보다 작습니다! : index={0}", slotIndex);
        return false;
    }
    // The open count includes the main slot. With 3 open, sub indices 0 and 1 are usable; index 2
    // is locked, and forcing it sets the count to 4.
    if (slotIndex + 1 >= UnlockedSlotCount()) {
        if (!isForce) {
            Log::Error("[WeaponInfo.EquipWeapon] 슬롯 index가 잘못되었습니다! : index={0}", slotIndex);
            return false;
        }
        SetUnlockedSlotCount(slotIndex + 2);
    }
    // First the target slot is emptied, then the slot the weapon may come from, which moves it
    // instead of duplicating it. A weapon already in the target slot is taken out and put back,
    // with both events raised.
    UnequipSubWeaponAtSlot(slotIndex, false);
    UnequipSubWeapon(uniqueId, false);
    Data().Equip_SubList.Set(slotIndex, uniqueId);
    OnEquipSubWeapon(slotIndex, weapon);
    OnChangeEquipWeapon();
    weapon->SetIsNew(false);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Equip);
    GlobalEventManager::AddEventCount(E_GlobalEventType::SubWeapon_Equip);
    ReserveSave();
    return true;
}

void WeaponManager::UnEquipMainWeapon(bool isSendEquipChangeCallBack) {
    if (!IsEquippingMainWeapon()) {
        return;
    }
    // Read before the id is overwritten, since afterwards the lookup would give null and the event
    // would carry no weapon.
    const WeaponStatusPtr weapon = GetEquipingMainWeaponStatus();
    SetEquipingUniqueId_Main(NoWeapon);
    OnUnequipMainWeapon(weapon);
    if (isSendEquipChangeCallBack) {
        OnChangeEquipWeapon();
    }
}

void WeaponManager::UnequipSubWeapon(int uniqueId, bool isRecalcuateTotalPower) {
    const auto& slots = EquipingWeaponId_SubList();
    const auto slot = std::ranges::find(slots, uniqueId, &std::pair<int, int>::second);
    // A weapon that is in no sub slot is ignored, so callers need not check first.
    if (slot != slots.end()) {
        UnequipSubWeaponAtSlot(slot->first, isRecalcuateTotalPower);
    }
}

void WeaponManager::UnequipSubWeaponAtSlot(int slotIndex, bool isSendEquipChangeCallBack) {
    // Looked up before the removal, because the lookup goes through the entry being removed. The +
    // 1 turns the sub index into a slot index.
    const WeaponStatusPtr weapon = GetWeaponStatusAtSlotIndex(slotIndex + 1);
    if (!Data().Equip_SubList.Remove(slotIndex)) {
        return;
    }
    OnUnequipSubWeapon(slotIndex, weapon);
    if (isSendEquipChangeCallBack) {
        OnChangeEquipWeapon();
    }
    ReserveSave();
}

int WeaponManager::UnlockedSlotCount() {
    return Data().UnlockedSlotCount;
}

// Takes the new total, main slot included, not an increase. The event count is likewise set rather
// than added to, so repeating a call with the same total does not inflate it.
void WeaponManager::SetUnlockedSlotCount(int count) {
    Data().UnlockedSlotCount = count;
    OnChangeMaxSlotCount(count);
    GlobalEventManager::SetEventCount(E_GlobalEventType::UnlockWeaponSlot, count);
    // As the slots are saved at once: a quest for the last slot could not be done again.
    GlobalEventManager::ReserveSave();
    ReserveSave();
}

bool WeaponManager::TryPurchaseSubWeaponSlot() {
    const int count = UnlockedSlotCount();
    if (count >= C_WEAPON_SLOT_COUNT_MAX) {
        Log::Error(
            "[WeaponInfo.TryPurchaseSubWeaponSlot] 이미 최대 보조무기슬롯이 최대치로 열려있는데 또 추가구매 하려 "
            "합니다! : curSlotCount = {0}",
            count);
        return false;
    }
    const auto [type, cost] = SubWeaponUnlockCostData::GetSubWeaponSlot_PurchaseCost(count);
    // Payment comes before the slot opens, so a refused payment changes nothing here. The price is
    // looked up by the current count: with 3 open, the row for 3 prices the fourth slot.
    if (!UserCurrencyManager::TryPayStackableItem(static_cast<E_StackableItemType>(type), cost)) {
        return false;
    }
    SetUnlockedSlotCount(count + 1);
    return true;
}

int WeaponManager::GetIdleAnimHash_ByWeaponCategory(E_WeaponCategory category) {
    return StateOf(category, &Stance::idle, "GetIdleAnimHash_ByWeaponCategory");
}

int WeaponManager::GetMoveOverrideAnimHash_ByWeaponCategory(E_WeaponCategory category) {
    return StateOf(category, &Stance::move, "GetMoveOverrideAnimHash_ByWeaponCategory");
}

// The fallback is one static object shared by all calls without a save record. Changes made to it
// are not saved, since ReserveSave does nothing without _saveData, and Init does not copy them
// over.
SaveData_Weapon& WeaponManager::Data() {
    static SaveData_Weapon newGame;
    return _saveData ? *_saveData : newGame;
}

}  // namespace Zentoria::ForWeapon
