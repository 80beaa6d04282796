/*
 * Keeps gold, gems and inventory amounts in the shared save record, which `Init` must fetch before
 * a change can take effect. Adding and paying both read the held amount, work out the new one and
 * pass it to `SetStackableItem`, which sends it to gold, gems or the inventory map. The new value
 * is stored before any listener runs, so a listener that reads the wallet sees it. The pickup
 * combo is separate, unsaved state: pickups raise it, and a timer ticked by a routine resets it.
 */
#include "data/currency/UserCurrencyManager.h"

#include <algorithm>

#include "data/currency/CurrencyHelper.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/statics/StackableItemData.h"
#include "engine/core/Saturating.h"
#include "foundation/Host.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::UserCurrency {

using enum E_StackableItemType;

namespace {

/// The kinds of the item table that have an amount of their own.
std::vector<E_StackableItemType> HeldKinds() {
    std::vector<E_StackableItemType> kinds;
    for (const StackableItemData* item : StackableItemData::GetAllData()) {
        const E_StackableItemType type = item->Type_Enum;
        // Tiers of gold are credited as gold, so listing them beside it would hit the same amount
        // again: a gift of 10,000 to three kinds would add 30,000 gold.
        if (type != Unknown && type != Stackable_Gold_T2 && type != Stackable_Gold_T3) {
            kinds.push_back(type);
        }
    }
    return kinds;
}

}  // namespace

bool UserCurrencyManager::Init() {
    if (_isInit) {
        return true;
    }

    _saveData = SaveDataManager::GetData<SaveData_UserCurrency>();
    // Failure leaves `_isInit` false, so a later call tries again.
    if (!_saveData) {
        Log::Error("[UserCurrencyManager - Init] ManagedData is null !");
        return false;
    }

    ComboResetTimer().SetAlarmTime(_C_COMBO_RESET_DURATION);
    ComboResetTimer().AddAlarmListener(&ResetCombo);
    Host::StartRoutine(Co_TickCombo());
    _isInit = true;
    // Needs the record in place, because `Level()` and `SmithyCurLevel()` fall back to 1 without
    // it and there would be nothing to repair.
    RepairLevelCounts();
    return true;
}

void UserCurrencyManager::Release() {
    _saveData = nullptr;
    ComboResetTimer().RemoveAllAlarmListener();
    OnChangeGold.Clear();
    OnChangeGem.Clear();
    OnChangeLevel.Clear();
    OnChangeStackableItem.Clear();
}

void UserCurrencyManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void UserCurrencyManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

std::int64_t UserCurrencyManager::Gold() {
    return _saveData ? _saveData->Gold : 0;
}

std::int64_t UserCurrencyManager::Gem() {
    return _saveData ? _saveData->Gem : 0;
}

std::int64_t UserCurrencyManager::GetStackableItemAmount(E_StackableItemType type) {
    // The tier is dropped just to choose the case, so asking for `Stackable_Gold_T2` returns the
    // whole gold amount. The map is const here, so reading a type that was never held cannot
    // create the entry that `CheckStackableItemEatBefore` looks for.
    switch (WithoutTier(type)) {
        case Stackable_Gold: return Gold();
        case Stackable_Gem: return Gem();
        default: return GetAllStackableItemAmount().ValueOr(type);
    }
}

const ItemAmounts& UserCurrencyManager::GetAllStackableItemAmount() {
    // Static, so the returned reference stays valid when there is no record.
    static const ItemAmounts nothing;
    return _saveData ? _saveData->StackableItems : nothing;
}

bool UserCurrencyManager::CheckStackableItemEatBefore(E_StackableItemType type) {
    // Paying the last piece leaves an entry of 0 in the inventory, so a type that has been used up
    // still counts as held before.
    return _saveData && (type == Stackable_Gold || _saveData->StackableItems.Contains(type));
}

void UserCurrencyManager::SetStackableItem(E_StackableItemType type, std::int64_t amount) {
    if (type == Unknown) {
        Log::Error("[UserInfo.SetStackableItem] No amount can be set for the item type {}", type);
    } else if (WithoutTier(type) == Stackable_Gold) {
        SetGold(amount);
    } else if (type == Stackable_Gem) {
        SetGem(amount);
    } else if (_saveData) {
        amount = std::max<std::int64_t>(amount, 0);
        // A missing entry starts at 0, so setting a new type to 0 creates the entry but neither
        // saves nor announces. Setting 5 to 5 is skipped in the same way.
        if (std::exchange(_saveData->StackableItems[type], amount) != amount) {
            ReserveSave();
            AnnounceAmount(type, amount);
        }
    }
}

void UserCurrencyManager::AddStackableItem(E_StackableItemType type, std::int64_t addAmount, bool isCollectEvent) {
    if (type == Unknown) {
        Log::Error("Unknown 타입의 아이템을 먹었습니다.");
        return;
    }
    if (!_saveData) {
        return;
    }

    // Goes through the setter, so its clamp applies to negative additions: an item held 5 times
    // with -8 added ends at 0, while gold would end at -3. The sum stops at the limits of the
    // integer instead of wrapping.
    SetStackableItem(type, Saturating::Add(GetStackableItemAmount(type), addAmount));
    if (isCollectEvent) {
        CountCollected(type, addAmount);
    }
}

void UserCurrencyManager::AddStackableItems(const ItemAmounts& addList, bool isCollectEvent) {
    // Each entry is credited and announced on its own, so listeners run between entries and may
    // see a partly credited list.
    for (const auto& [type, amount] : addList) {
        AddStackableItem(type, amount, isCollectEvent);
    }
}

bool UserCurrencyManager::CheckStackableItemEnough(E_StackableItemType type, std::int64_t amount) {
    if (type == Unknown) {
        Log::Error("[UserInfo.CheckStackableItemEnough] Unknown 타입 재화를 확인하려 합니다! Type={0}", type);
        return false;
    }
    return GetStackableItemAmount(type) >= amount;
}

bool UserCurrencyManager::TryPayStackableItem(E_StackableItemType type, std::int64_t payAmount) {
    if (type == Unknown) {
        Log::Error("[UserInfo.TryPayStackableItem] Nothing can be paid in the item type {}", type);
        return false;
    }
    if (payAmount < 0) {
        Log::Error("[UserInfo.TryPayStackableItem] 음수 값을 지불하려 합니다! {0}:{1}", type, payAmount);
        return false;
    }

    const std::int64_t held = GetStackableItemAmount(type);
    if (held < payAmount) {
        return false;
    }
    // The checks above keep the result between 0 and `held`, so it cannot overflow. With 10 held,
    // paying 4 leaves 6, and paying 12 has already returned false with nothing changed.
    SetStackableItem(type, held - payAmount);
    return true;
}

void UserCurrencyManager::AddSFXCombo() {
    ++_combo;
    // Each pickup starts the wait afresh, so the combo ends only after a full pause and not a
    // fixed time after its first pickup.
    ComboResetTimer().ReStartTimer();
}

int UserCurrencyManager::Combo_Pitch() {
    // A combo of 4 gives 4, 5 gives 5 + 0 = 5, 9 gives 5 + 4 = 9 and 10 gives 5 + 0 = 5 again. The
    // two branches meet without a jump at 5.
    return _combo < comboPitchRotationCount ? _combo : comboPitchRotationCount + _combo % comboPitchRotationCount;
}

void UserCurrencyManager::CheatGetMoney() {
    constexpr std::int64_t gift = 10'000;
    for (const E_StackableItemType type : HeldKinds()) {
        AddStackableItem(type, gift);
    }
}

void UserCurrencyManager::CheatResetMoney() {
    for (const E_StackableItemType type : HeldKinds()) {
        SetStackableItem(type, 0);
    }
}

E_StackableItemType UserCurrencyManager::WithoutTier(E_StackableItemType type) {
    // Other types pass through unchanged, so callers need not test for gold first.
    return CurrencyHelper::ConvertToCurrencyType(type) == CurrencyType::Gold ? Stackable_Gold : type;
}

void UserCurrencyManager::SetGold(std::int64_t gold) {
    // The exchange stores the new amount and yields the old one for the comparison, so `Gold()` is
    // already right when the events fire.
    if (_saveData && std::exchange(_saveData->Gold, gold) != gold) {
        ReserveSave();
        OnChangeGold(gold);
        AnnounceAmount(Stackable_Gold, gold);
    }
}

void UserCurrencyManager::SetGem(std::int64_t gem) {
    if (_saveData && std::exchange(_saveData->Gem, gem) != gem) {
        ReserveSave();
        OnChangeGem(gem);
        AnnounceAmount(Stackable_Gem, gem);
    }
}

void UserCurrencyManager::AnnounceAmount(E_StackableItemType type, std::int64_t amount) {
    OnChangeStackableItem(type, amount);
    OnChangeCurrency();
}

void UserCurrencyManager::CountCollected(E_StackableItemType type, std::int64_t amount) {
    // Two counts are kept: one over all types together, and one for the type, keyed by its number.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect, amount);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect_SpecificObject, amount, Enum::ToInt(type));
}

GameTimer& UserCurrencyManager::ComboResetTimer() {
    // A local static is built on first use, so it does not depend on the initialisation order of
    // other globals.
    static GameTimer _comboResetTimer;
    return _comboResetTimer;
}

Routine UserCurrencyManager::Co_TickCombo() {
    // Runs without end. `Init` starts it behind the `_isInit` check, since a second copy would
    // advance the timer twice a frame.
    while (true) {
        ComboResetTimer().ElapsedTime(Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace Zentoria::UserCurrency
