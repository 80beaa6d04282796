/*
 * Draws a price from the player over time and reports when it is met. A short stay on the pad
 * fires the timer, which starts one Co_Pay routine for each kind; these withdraw chunks, count
 * them as in flight and send them to the pad. OnLanding then passes each chunk through Record to
 * the owner, whose paid costs the pad only reads. An amount is thus due, in flight or paid, and a
 * change here must move it on without dropping it.
 */
#include "economy/interaction/PurchasePlace.h"

#include <algorithm>

#include "data/currency/UserCurrencyManager.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/interaction/UI_PurchasePlaceInfos.h"
#include "economy/stackables/StackableItemHelper.h"
#include "runtime/TimeManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Interaction {

namespace {

constexpr std::int64_t UnknownPrice = 99999;

/// Takes up to that much from the cargo or, when that has none, from the owned stock. Gives what it took.
std::int64_t Withdraw(E_StackableItemType type, std::int64_t request) {
    // One call never mixes the two sources: a request for 6 with 2 carried yields 2, and the owned
    // stock is reached by a later call, once the cargo is empty.
    if (const std::int64_t carried = UserCurrencyManager::GetStackableItemAmount_Cargo(type); carried > 0) {
        const std::int64_t amount = std::min(request, carried);
        return UserCurrencyManager::TryPayStackableItem_Cargo(type, amount) ? amount : 0;
    }
    const std::int64_t amount = std::min(request, UserCurrencyManager::GetStackableItemAmount(type));
    return amount > 0 && UserCurrencyManager::TryPayStackableItem(type, amount) ? amount : 0;
}

}  // namespace

std::vector<Ref<PurchasePlace>>& PurchasePlace::Pads() {
    static std::vector<Ref<PurchasePlace>> pads;
    return pads;
}

void PurchasePlace::OnCreate() {
    std::erase(Pads(), nullptr);
    Pads().emplace_back(this);
}

void PurchasePlace::SettleAllPayments() {
    // Settling calls out to the owners, so the loop runs over a copy that stays valid if the list
    // changes meanwhile.
    for (const Ref<PurchasePlace>& pad : std::vector(Pads())) {
        if (pad) {
            pad->Settle();
        }
    }
}

void PurchasePlace::Init(const ItemAmounts& totalCosts, const ItemAmounts& paidCosts, AddCostCallback onAddCostAmount,
                         Callback<> onPurchaseSuccess, AddCostCallback onChangeInFlight) {
    if (std::exchange(_isInit, true)) {
        return;
    }
    _isPurchased = false;
    _totalCosts = totalCosts;
    _costKeys = totalCosts.Keys();
    _curPaidCosts = &paidCosts;
    _onAddCostAmount = std::move(onAddCostAmount);
    _onPurchaseSuccess = std::move(onPurchaseSuccess);
    _onChangeInFlight = std::move(onChangeInFlight);

    for (const E_StackableItemType type : _costKeys) {
        _payments[type].onLanding = {this, [this, type](std::int64_t amount) { OnLanding(type, amount); }};
    }
    for (std::size_t index = 0; index < _purchaseInfoList.size(); ++index) {
        UI_PurchasePlaceInfos& panel = *_purchaseInfoList[index];
        panel.GetNode().SetActive(index < _costKeys.size());
        if (index < _costKeys.size()) {
            panel.Init(GetPaidAmount(_costKeys[index]), GetTotalCost(_costKeys[index]), _costKeys[index]);
        }
    }

    _enterDurationTimer.SetAlarmTime(WAIT_FOR_START_REQUEST);
    _enterDurationTimer.AddAlarmListener({this, &PurchasePlace::StartRequestingItemFromPlayer});
    // An empty price list also counts as fully paid, so such a pad is purchased during Init.
    if (CheckPayFinished_All()) {
        DoPurchaseTask();
    }
}

void PurchasePlace::Release() {
    StopRequestingItemFromPlayer();
    // This must come before the callbacks and the paid costs are cleared, since Record calls the
    // former and its panel refresh reads the latter. It also leaves nothing in flight, so a chunk
    // that lands while the pad is released records nothing.
    Settle();
    _enterDurationTimer.RemoveAllAlarmListener();
    _onPurchaseSuccess = nullptr;
    _onChangeInFlight = nullptr;
    _curPaidCosts = nullptr;
    _isPurchased = false;
    _isInit = false;
}

std::int64_t PurchasePlace::GetTotalCost(E_StackableItemType type) const {
    if (const std::int64_t* price = _totalCosts.Find(type)) {
        return *price;
    }
    Log::Error("[PurchasePlace.GetTotalCost] 찾으려는 type 이 Cost 목록에 존재하지 않습니다! : type={}",
               Enum::Name(type));
    return UnknownPrice;
}

std::int64_t PurchasePlace::GetPaidAmount(E_StackableItemType type) const {
    return _curPaidCosts != nullptr ? _curPaidCosts->ValueOr(type) : 0;
}

std::int64_t PurchasePlace::GetAmountInFlight(E_StackableItemType type) const {
    const Payment* payment = _payments.Find(type);
    return payment != nullptr ? payment->inFlight : 0;
}

bool PurchasePlace::CheckPayFinished(E_StackableItemType type) const {
    return _isPurchased || GetPaidAmount(type) >= GetTotalCost(type);
}

bool PurchasePlace::CheckPayFinished_All() const {
    return std::ranges::all_of(_costKeys, [this](E_StackableItemType type) { return CheckPayFinished(type); });
}

void PurchasePlace::DoPurchaseTask() {
    // Set before the callback, so code that it runs already sees the pad as purchased, and the
    // payment loops stop at their next check.
    _isPurchased = true;
    _onPurchaseSuccess();
}

void PurchasePlace::Update() {
    _enterDurationTimer.ElapsedTime(TimeManager::deltaTime());
}

void PurchasePlace::OnTriggerEnter(Collider& other) {
    if (!_isPurchased && InteractionPlace::IsPlayer(other)) {
        _enterDurationTimer.ReStartTimer();
    }
}

void PurchasePlace::OnTriggerExit(Collider& other) {
    if (InteractionPlace::IsPlayer(other)) {
        _enterDurationTimer.Stop();
        StopRequestingItemFromPlayer();
    }
}

void PurchasePlace::StartRequestingItemFromPlayer() {
    // A hunter who died here has come back without ever having left.
    StopRequestingItemFromPlayer();
    for (const E_StackableItemType type : _costKeys) {
        StartRoutine(Co_Pay(type));
    }
}

Routine PurchasePlace::Co_Pay(E_StackableItemType type) {
    const auto total = static_cast<float>(GetTotalCost(type));
    // A price of 100 gives 100 / 0.9 * 0.06 = 6.67, cut to chunks of 6; a price of 10 gives 0.67,
    // which is raised to 1 because a chunk of 0 would withdraw nothing and end the routine.
    const std::int64_t chunk =
        std::max<std::int64_t>(Math::Truncate<std::int64_t>(total / TOTAL_INSERT_DURTAION * REQUEST_INTERVAL), 1);

    // Chunks still in the air are left out, so a restart does not draw them twice: a price of 100
    // with 40 paid and 12 in flight leaves 48. The figure is taken once, because a landing only
    // moves an amount from in flight to paid.
    for (std::int64_t due = GetRemainingCost(type) - _payments[type].inFlight; due > 0 && !_isPurchased;) {
        const std::int64_t paid = Withdraw(type, std::min(chunk, due));
        if (paid == 0) {
            co_return;
        }
        due -= paid;
        // Booked before the flight starts, because OnLanding credits no more than is in flight.
        ChangeInFlight(type, paid);
        if (!StackableItemHelper::InsertIntoPurchasePlace(type, paid, Player::Instance()->Transform(), GetNode(),
                                                          _payments[type].onLanding)) {
            // On false the chunk is credited at once, as it has already been withdrawn.
            OnLanding(type, paid);
        }
        StackableItemHelper::PlayCountingFeedback();
        co_await WaitSeconds(REQUEST_INTERVAL);
    }
}

void PurchasePlace::OnLanding(E_StackableItemType type, std::int64_t amount) {
    // What was settled in the air must not count twice.
    Record(type, std::min(amount, _payments[type].inFlight));
    if (_isInit && !_isPurchased && CheckPayFinished_All()) {
        DoPurchaseTask();
    }
}

void PurchasePlace::Settle() {
    for (const E_StackableItemType type : _costKeys) {
        // Settling records without completing the purchase; a price met this way is noticed by a
        // later landing or by the next Init.
        Record(type, _payments[type].inFlight);
    }
}

void PurchasePlace::Record(E_StackableItemType type, std::int64_t amount) {
    if (amount > 0) {
        ChangeInFlight(type, -amount);
        _onAddCostAmount(type, amount);
        // The owner has to add the amount first, as the panel reads the paid costs.
        RefreshPanel(type);
    }
}

void PurchasePlace::ChangeInFlight(E_StackableItemType type, std::int64_t change) {
    _payments[type].inFlight += change;
    _onChangeInFlight(type, _payments[type].inFlight);
}

void PurchasePlace::RefreshPanel(E_StackableItemType type) {
    const auto index = static_cast<std::size_t>(std::ranges::find(_costKeys, type) - _costKeys.begin());
    if (index < _purchaseInfoList.size()) {
        const float fillRate = static_cast<float>(GetPaidAmount(type)) / static_cast<float>(GetTotalCost(type));
        _purchaseInfoList[index]->UpdatePaidUI(fillRate, GetRemainingCost(type));
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
