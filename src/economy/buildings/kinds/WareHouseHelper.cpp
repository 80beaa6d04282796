/*
 * Keeps the exact stored amount and shows it as a pile filled to about the same share, so one item
 * on the pile can stand for many in the store. Storing and taking out change the amount first,
 * then push or pop pile items to match. StoreItem and RetrieveItem need the pile that Init sets
 * and a limit above zero, since the shares divide by it. The hunter sees one flying item per step,
 * however many he receives.
 */
#include "economy/buildings/kinds/WareHouseHelper.h"

#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/StackableItemPool.h"
#include "engine/core/DateTime.h"
#include "engine/core/Saturating.h"
#include "runtime/NumberFormat.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForBuilding {

void WareHouseHelper::Init(E_StackableItemType itemType, StackPlace_Base& stackPlace,
                           Callback<std::string_view> onUpdateText, std::int64_t savedAmount, std::int64_t maxCargo,
                           int fillMaxTimeSec, bool isNewBuilding) {
    _stackItemType = itemType;
    _stackPlace = stackPlace;
    _onUpdateText = std::move(onUpdateText);
    _nextFontChangeTime = Time::Now();
    SetMaxCargo(maxCargo);
    const std::int64_t earned = CalculateOfflineEarnCargo(maxCargo, fillMaxTimeSec, isNewBuilding);
    // With 80 saved, 50 earned and a limit of 100, the store starts at 100. The saturating sum
    // cannot wrap round to a negative amount before the clamp.
    _curCargo = Math::Clamp<std::int64_t>(Saturating::Add(savedAmount, earned), 0, maxCargo);
    InitStackObject();
}

void WareHouseHelper::Release() {
    _stackPlace = nullptr;
    // The map is taken out of the member before the loop, so nothing that Return sets off can
    // change it underway.
    for (const auto& [id, item] : std::exchange(_stackableBases, {})) {
        if (item) {
            item->Return();
        }
    }
}

std::int64_t WareHouseHelper::CalculateOfflineEarnCargo(std::int64_t maxCargo, int fillMaxTimeSec, bool isNewBuilding) {
    if (isNewBuilding) {
        return 0;
    }
    const DateTime lastExit{WorldManager::Instance().LastAppExitTick()};
    // A clock that was set back gives a negative span, which counts as no time at all.
    const double elapsed = std::max(0.0, (DateTime::Now() - lastExit).TotalSeconds());
    // This also keeps a fill time of zero out of the division below, since the elapsed time is at
    // least zero.
    if (elapsed >= fillMaxTimeSec) {
        return maxCargo;
    }
    // The fraction is dropped: 90 of 3600 seconds with a limit of 100 makes 2.5, which earns 2.
    return Math::Truncate<std::int64_t>(static_cast<float>(elapsed) / static_cast<float>(fillMaxTimeSec) *
                                        static_cast<float>(maxCargo));
}

void WareHouseHelper::SetMaxCargo(std::int64_t maxCargo) {
    _maxCargo = maxCargo;
    _isChangedText = true;
}

void WareHouseHelper::StoreItem() {
    ++_curCargo;
    _isChangedText = true;
    InitStackObject();
}

std::int64_t WareHouseHelper::RetrieveItem(std::int64_t request) {
    const std::int64_t count = std::min(_curCargo, request);
    _curCargo -= count;
    _isChangedText = true;
    // Shrinking rounds the pile down, while InitStackObject rounds it up. With 10 places holding 5
    // and 45 of 100 left in the store, 0.45 is below 0.5, so one is popped and 4 remain.
    while (StoredShare() < PileShare()) {
        StackableItemBase* top = _stackPlace->Pop();
        if (top == nullptr) {
            break;
        }
        ReturnItem(*top);
    }
    return count;
}

bool WareHouseHelper::TryAddItemToPlayer(std::int64_t gatherCount) {
    if (UserCurrencyManager::CheckCargoMaxed()) {
        UserCurrencyManager::CallEvent_EatDuringCargoMaxed();
        return false;
    }
    const std::int64_t room = UserCurrencyManager::MaxCargo() - UserCurrencyManager::CurCargo();
    // The minimum applies before the room, so the room wins: a request of 0 with room for 5 moves
    // one, and 8 with room for 3 moves three. RetrieveItem cuts this further to what is stored.
    const std::int64_t count = RetrieveItem(std::min(std::max(gatherCount, MIN_ITEM_COUNT), room));
    UserCurrencyManager::AddStackableItem_Cargo(_stackItemType, count);
    PopItemToPlayer();
    return true;
}

Routine WareHouseHelper::CO_TryGatherFx(float intervalTime, float gatherMaxTime, Callback<> onChangeStorageAmount) {
    const float sharePerStep = intervalTime / gatherMaxTime;
    double nextStepTime = Time::Now() + intervalTime;
    float share = 0.0f;
    std::int64_t previousTotal = 0;
    while (!IsEmpty()) {
        co_await NextFrame();
        if (Time::Now() < nextStepTime) {
            continue;
        }
        // Counted from now and not from the planned time, so a slow frame delays the later steps
        // instead of bunching them.
        nextStepTime = Time::Now() + intervalTime;
        share += sharePerStep;
        // Truncating the running total carries fractions over. At 0.1 of 2 seconds and a limit of
        // 50, a step is worth 2.5; the totals 2, 5 and 7 ask for 2, 3 and 2 items.
        const auto total = Math::Truncate<std::int64_t>(share * static_cast<float>(_maxCargo));
        if (!TryAddItemToPlayer(total - previousTotal)) {
            co_return;
        }
        previousTotal = total;
        onChangeStorageAmount();
    }
}

void WareHouseHelper::UpdateCargoText() {
    // A change that comes too early leaves the flag set, so a later frame shows the newest
    // amounts.
    if (_isChangedText && Time::Now() >= _nextFontChangeTime) {
        _nextFontChangeTime = Time::Now() + FONT_CHANGE_INTERVAL;
        _isChangedText = false;
        _onUpdateText(Exrensions::To1000KFormat(_curCargo) + "/" + Exrensions::To1000KFormat(_maxCargo));
    }
}

float WareHouseHelper::StoredShare() const {
    return static_cast<float>(_curCargo) / static_cast<float>(_maxCargo);
}

float WareHouseHelper::PileShare() const {
    return static_cast<float>(_stackPlace->CurStackCount()) / static_cast<float>(_stackPlace->MaxStackCountByPoint());
}

void WareHouseHelper::InitStackObject() {
    // A failed push has to end the loop, because the pile's share would not change and the
    // condition would stay true.
    while (StoredShare() > PileShare() && StackItemOnce()) {
    }
}

bool WareHouseHelper::StackItemOnce() {
    StackableItemBase* item = CreateStackableItem();
    if (item == nullptr) {
        return false;
    }
    if (!_stackPlace->TryPush(item, true)) {
        item->Return();
        return false;
    }
    const Ref<StackableItemBase> stacked = item;
    _stackableBases.Set(stacked.Id(), stacked);
    return true;
}

StackableItemBase* WareHouseHelper::CreateStackableItem() {
    StackableItem* item = StackableItemPool::Get(_stackItemType);
    if (item != nullptr) {
        item->SetUseOutlinable(false);
        item->GetNode().SetPosition(_stackPlace->GetNode().Position());
        item->ResetRotation();
    }
    return item;
}

void WareHouseHelper::ReturnItem(StackableItemBase& item) {
    // Forgotten before it goes back to the pool, so that Release cannot return it a second time.
    _stackableBases.Remove(Ref(item).Id());
    item.Return();
}

void WareHouseHelper::PopItemToPlayer() {
    if (StackableItemBase* item = CreateStackableItem()) {
        // Only for show: the caller has already added the whole count to the cargo.
        item->StartArcTween(&_stackPlace->GetNode(), {}, &Player::Instance()->GetNode(), {},
                            {item, &StackableItemBase::Return});
    }
}

}  // namespace Zentoria::ForBuilding
