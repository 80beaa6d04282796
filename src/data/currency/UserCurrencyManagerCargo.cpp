/*
 * Handles what the player carries in the field and the cool time of the home portal. The cargo map
 * lives in the save record, while its total is kept apart in `_curCargo`, so a method that changes
 * one has to keep the other in step. Unloading moves the whole map into `CargoInTransit`, clears
 * the cargo, and lets a routine credit the inventory item by item after a wait.
 * `ReCalculateCurCargoAmount` rebuilds the total from the saved entries, so it belongs after the
 * record has been fetched.
 */
#include <algorithm>

#include "data/currency/UserCurrencyManager.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/statics/RemoteConfig.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/core/DateTime.h"
#include "engine/core/Saturating.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Host.h"
#include "foundation/flow/CoroutineUtil.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::UserCurrency {

constexpr float UnloadVolume = 0.5f;

const ItemAmounts& UserCurrencyManager::CargoItemList() {
    static const ItemAmounts nothing;
    return _saveData ? _saveData->StackableItemsCargo : nothing;
}

std::int64_t UserCurrencyManager::MaxCargo() {
    return _saveData ? _saveData->MaxCargo : 0;
}

void UserCurrencyManager::SetMaxCargo(std::int64_t maxCargo) {
    if (_saveData && std::exchange(_saveData->MaxCargo, maxCargo) != maxCargo) {
        ReserveSave();
        OnChangeMaxCargo(maxCargo);
    }
}

void UserCurrencyManager::ReCalculateCurCargoAmount() {
    _curCargo = 0;
    for (const auto& [type, amount] : CargoItemList()) {
        _curCargo = Saturating::Add(_curCargo, amount);
    }
}

std::int64_t UserCurrencyManager::GetStackableItemAmount_Cargo(E_StackableItemType type) {
    // `operator[]` adds a missing type, so this read can change the map. Do not call it while
    // iterating over `CargoItemList()`.
    return _saveData ? _saveData->StackableItemsCargo[type] : 0;
}

void UserCurrencyManager::SetStackableItem_Cargo(E_StackableItemType type, std::int64_t amount) {
    amount = std::max<std::int64_t>(amount, 0);
    // Setting a type that is not carried to 0 ends here and leaves its new entry of 0 behind,
    // without a save or an event.
    if (!_saveData || std::exchange(_saveData->StackableItemsCargo[type], amount) == amount) {
        return;
    }

    // Unlike the inventory, the cargo drops a type that runs out. This comes before the event, so
    // listeners get the map without it.
    if (amount == 0) {
        _saveData->StackableItemsCargo.Remove(type);
    }
    ReserveSave();
    OnChangeStackableItem_Cargo(CargoItemList());
}

void UserCurrencyManager::AddStackableItem_Cargo(E_StackableItemType type, std::int64_t addAmount) {
    if (!_saveData) {
        return;
    }

    // All tiers of gold share one cargo entry. The total is raised before the entry is set,
    // because setting it already notifies listeners who may read `CurCargo()`.
    type = WithoutTier(type);
    _curCargo = Saturating::Add(_curCargo, addAmount);
    SetStackableItem_Cargo(type, Saturating::Add(GetStackableItemAmount_Cargo(type), addAmount));
    CountCollected(type, addAmount);
    OnAddStackableItem_Cargo(type, addAmount);
}

void UserCurrencyManager::RemoveStackableItem_Cargo(E_StackableItemType type, std::int64_t removeAmount) {
    if (!_saveData) {
        return;
    }

    const std::int64_t held = GetStackableItemAmount_Cargo(type);
    // The total falls by what was really taken: with 5 held and 8 to remove, `remaining` is 0 and
    // `_curCargo` drops by 5, not 8.
    const std::int64_t remaining = std::max<std::int64_t>(Saturating::Subtract(held, removeAmount), 0);
    // The total first, so that the listeners show the right one.
    _curCargo = Saturating::Subtract(_curCargo, Saturating::Subtract(held, remaining));
    SetStackableItem_Cargo(type, remaining);
}

bool UserCurrencyManager::TryPayStackableItem_Cargo(E_StackableItemType type, std::int64_t payAmount) {
    if (payAmount < 0) {
        Log::Error("[CargoInfo.TryPayStackableItem] 음수 값을 지불하려 합니다! {0}:{1}", type, payAmount);
        return false;
    }
    if (GetStackableItemAmount_Cargo(type) < payAmount) {
        return false;
    }
    RemoveStackableItem_Cargo(type, payAmount);
    return true;
}

bool UserCurrencyManager::CheckCargoEnough(std::int64_t addAmount) {
    // With room for 50 and 48 carried, 2 more fit and 3 do not. A sum that wrapped round to a
    // negative number would pass this test, hence the saturating addition.
    return MaxCargo() >= Saturating::Add(CurCargo(), addAmount);
}

void UserCurrencyManager::ClearAllStackableItem_Cargo() {
    if (_saveData) {
        _saveData->StackableItemsCargo.Clear();
    }
    _curCargo = 0;
    // Fires even if the cargo was already empty; without a record the listeners get the empty
    // fallback map.
    OnChangeStackableItem_Cargo(CargoItemList());
    ReserveSave();
}

void UserCurrencyManager::ClearCargoToInventory(float waitSec) {
    // Without a record the list is the empty fallback, so this test also guards the uses of
    // `_saveData` inside.
    if (!CargoItemList().IsEmpty()) {
        // Moved, not copied: whenever the record is written, each item is in exactly one place.
        const auto load = std::make_shared<ItemAmounts>(std::exchange(_saveData->StackableItemsCargo, {}));
        // The record and the routine share this one map, so whatever `Co_Unload` takes out of it
        // is gone from the record too.
        _saveData->CargoInTransit.push_back(load);
        Host::StartRoutine(Co_Unload(load, waitSec));
    }
    ClearAllStackableItem_Cargo();
}

// `load` is taken by value, so the routine keeps the map alive while it is suspended.
Routine UserCurrencyManager::Co_Unload(std::shared_ptr<ItemAmounts> load, float waitSec) {
    co_await CoroutineUtil::WaitForSeconds(waitSec);
    // The map is shared, so it may have been emptied during the wait.
    if (load->IsEmpty()) {
        co_return;
    }

    SoundManager::PlaySfx(SoundData::UI_Purchase, UnloadVolume);
    // Set for every type before the first amount is credited, because crediting fires events at
    // once.
    for (const auto& [type, amount] : *load) {
        if (StackableItemHud* hud = StackableItemHelper::GetItemHud(type)) {
            hud->SetSpreadPoint_FromUI(StackableItemHud::CanvasRect().GetNode().Position() - Math::Up);
        }
    }

    // The entry is copied and removed before it is credited, so a save made by a listener cannot
    // hold the item twice. Starting again from `begin()` means no iterator is held while listeners
    // run.
    while (!load->IsEmpty()) {
        const auto [type, amount] = *load->begin();
        load->Remove(type);
        AddStackableItem(type, amount, false);
    }
    if (_saveData) {
        // Shared pointers compare by address, so another load with equal contents stays in the
        // list.
        std::erase(_saveData->CargoInTransit, load);
        ReserveSave();
    }
}

std::int64_t UserCurrencyManager::LastEnterPortalTimeTick() {
    return _saveData ? _saveData->LastEnterPortalTimeTick : 0;
}

void UserCurrencyManager::SetLastEnterPortalTimeTick(std::int64_t tick) {
    if (_saveData && std::exchange(_saveData->LastEnterPortalTimeTick, tick) != tick) {
        ReserveSave();
        OnEnterPortal();
    }
}

std::int64_t UserCurrencyManager::PortalCooltimeTick() {
    return StringExtension::RemoteConfigToInt(RemoteConfig::HomePortalCoolTimeSec) * TimeSpan::TicksPerSecond;
}

std::int64_t UserCurrencyManager::NextPortalTimeTick() {
    return Saturating::Add(LastEnterPortalTimeTick(), PortalCooltimeTick());
}

bool UserCurrencyManager::IsPortalCooltimeReady() {
    // The comparison is strict: entering at tick 1,000 with a cool time of 300 ticks is not ready
    // at 1,300, but is at 1,301.
    return NextPortalTimeTick() < DateTime::Now().ticks;
}

}  // namespace Zentoria::UserCurrency
