/*
 * Reads, raises and saves the player's ability levels and tells whether the next level can be paid
 * for. `Init` must fetch the save data first; until then, and after `Release`, queries give a
 * failure value and changes are dropped. A raise goes through `SetAbilityLevel`, which stores,
 * notifies and saves, and is then counted as global events. `RepairTrainingCounts` derives those
 * same counts from the saved levels.
 */
#include "battle/AbilityManager.h"

#include <algorithm>

#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Ability.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "engine/core/Saturating.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// Marks an unused second or third cost in a cost row.
constexpr int NoCost = -1;

// The level before any training. `GetAbilityLevel` stores it for a missing ability, and the repair
// subtracts it to find the trainings.
int StartingLevel(E_AbilityType type) {
    return type == E_AbilityType::Power || type == E_AbilityType::Cargo ? 1 : 0;
}

void ReportNoSaveData(std::string_view operation) {
    Log::Error("[AbilityInfo.{}] SaveData_Ability가 로드되지 않았습니다!", operation);
}

// The first cost is always checked, while the second and third count only when the row uses them.
bool CanPay(const AbilityLevelUpCostInfo& row) {
    const auto has = &UserCurrencyManager::CheckStackableItemEnough;
    return has(row.Cost1_Type_Enum, row.Cost1_Amount) &&
           (row.Cost2_Type == NoCost || has(row.Cost2_Type_Enum, row.Cost2_Amount)) &&
           (row.Cost3_Type == NoCost || has(row.Cost3_Type_Enum, row.Cost3_Amount));
}

}  // namespace

// After a success further calls change nothing; after a failure the next call tries again.
bool AbilityManager::Init() {
    if (!_isInit) {
        _saveData = SaveDataManager::GetData<SaveData_Ability>();
        _isInit = _saveData != nullptr;
    }
    if (!_isInit) {
        Log::Warning("[AbilityInfo - OnInit] ManagedData is null !");
    }
    return _isInit;
}

void AbilityManager::RepairTrainingCounts() {
    if (!_saveData) {
        return;  // Init has said so.
    }
    using enum E_GlobalEventType;
    std::int64_t allTrainings = 0;
    for (const auto& [type, level] : _saveData->AbilityLevelDict) {
        if (type == E_AbilityType::None) {
            continue;
        }
        const std::int64_t start = StartingLevel(type);
        // A saved level below the start counts as no training instead of a negative number.
        const std::int64_t top = std::max<std::int64_t>(level, start);
        const std::int64_t trainings = top - start;
        // Sums the levels reached, as `IncreaseAbilityLevel` adds each new level to the count.
        // Power at level 4 starts from 1, so it has 3 trainings and (20 - 2) / 2 = 9, which is 2 +
        // 3 + 4. In 64 bits the product fits for any int level.
        const std::int64_t levelsReached = (top * (top + 1) - start * (start + 1)) / 2;
        GlobalEventManager::RepairEventCount(Upgrade, trainings, Enum::ToInt(type));
        GlobalEventManager::RepairEventCount(Upgrade_Reached, levelsReached, Enum::ToInt(type));
        allTrainings += trainings;
    }
    // The total without a type matches the event that each raise adds without a parameter.
    GlobalEventManager::RepairEventCount(Upgrade, allTrainings);
}

void AbilityManager::Release() {
    _isInit = false;
    _saveData = nullptr;
    // Listeners are dropped too, so they have to subscribe again after the next `Init`.
    OnChangeAbilityLevel.Clear();
}

const OrderedMap<E_AbilityType, int>* AbilityManager::GetAllAbilityLevel() {
    if (!_saveData) {
        ReportNoSaveData("GetLevel");
        return nullptr;
    }
    // This is the save data's own map, not a copy, so later level changes show in it.
    return &_saveData->AbilityLevelDict;
}

int AbilityManager::GetAbilityLevel(E_AbilityType abilityType) {
    if (!_saveData) {
        ReportNoSaveData("GetLevel");
        return -1;
    }
    if (abilityType == E_AbilityType::None) {
        Log::Error("[AbilityInfo.GetLevel] E_AbilityType.None 타입의 Level을 받으려 합니다!");
        return -1;
    }
    // Reading a missing ability adds it to the map, which also makes it visible to
    // `IsPurchasable`. No save is reserved for that.
    _saveData->AbilityLevelDict.TryAdd(abilityType, StartingLevel(abilityType));
    return _saveData->AbilityLevelDict.At(abilityType);
}

// Neither checks nor takes the cost; that is up to the caller.
void AbilityManager::IncreaseAbilityLevel(E_AbilityType abilityType) {
    if (!_saveData) {
        ReportNoSaveData("IncreaseLevel");
        return;
    }
    // At the largest int the level stays there instead of overflowing.
    const int newLevel = Saturating::Add(_saveData->AbilityLevelDict.ValueOr(abilityType, 1), 1);
    SetAbilityLevel(abilityType, newLevel);
    // `SetAbilityLevel` has already reported this type; returning here keeps it out of the event
    // counts.
    if (abilityType == E_AbilityType::None) {
        return;
    }
    const int typeParam = Enum::ToInt(abilityType);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Upgrade);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Upgrade, 1, typeParam);
    // Adds the level itself, not 1: going from 3 to 4 adds 4.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Upgrade_Reached, newLevel, typeParam);
    // The level is saved at once; a quest that counts the trainings must find them too, after a crash as well.
    GlobalEventManager::ReserveSave();
}

void AbilityManager::SetAbilityLevel(E_AbilityType abilityType, int newLevel) {
    if (!_saveData) {
        ReportNoSaveData("IncreaseLevel");
        return;
    }
    if (abilityType == E_AbilityType::None) {
        Log::Error("[AbilityInfo.IncreaseLevel] E_AbilityType.None 타입의 Level을 상승시키려 합니다!");
        return;
    }
    _saveData->AbilityLevelDict.Set(abilityType, newLevel);
    // Called after the level is stored, so a listener that asks for it gets the new one.
    OnChangeAbilityLevel(abilityType, newLevel);
    ReserveSave();
}

bool AbilityManager::IsPurchasable(E_AbilityType abilityType) {
    // `Find` adds nothing, which matters because `CanAnyAbilityBeUpgraded` calls this while
    // walking the same map. An ability without an entry is not purchasable.
    const int* level = _saveData ? _saveData->AbilityLevelDict.Find(abilityType) : nullptr;
    if (level == nullptr || abilityType == E_AbilityType::None) {
        return false;
    }
    const AbilityLevelUpCostInfo* row = AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(abilityType, *level);
    return row != nullptr && !row->IsMaxLevel() && CanPay(*row);
}

bool AbilityManager::CanAnyAbilityBeUpgraded() {
    return _saveData && std::ranges::any_of(_saveData->AbilityLevelDict, [](const auto& entry) {
               // Crit_Damage never makes this true by itself, even when `IsPurchasable` would
               // accept it.
               return entry.first != E_AbilityType::Crit_Damage && IsPurchasable(entry.first);
           });
}

void AbilityManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void AbilityManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
