#pragma once

#include <cstdint>
#include <vector>

#include "data/currency/ItemAmounts.h"
#include "runtime/GameTimer.h"

namespace Zentoria::ArcadeWorld::Interaction {

class UI_PurchasePlaceInfos;

/// The pad in front of an unbuilt building. While the hunter stands on it, every price is drawn from him in chunks,
/// from the cargo first and then from the owned stock. The owner records each chunk as it lands.
class PurchasePlace final : public BehaviourBase {
public:
    // Seconds.
    static constexpr float WAIT_FOR_START_REQUEST = 0.3f;
    static constexpr float TOTAL_INSERT_DURTAION = 0.9f;
    static constexpr float REQUEST_INTERVAL = 0.06f;

    using AddCostCallback = Callback<E_StackableItemType, std::int64_t>;

    /// Hands the chunks that are still in the air, on every pad, to their owners. They have left the wallet, so this
    /// must come before the last saves are written.
    static void SettleAllPayments();

    /// Does nothing until the next `Release`, once it has run. `paidCosts` is the owner's, who adds to it in
    /// `onAddCostAmount` and keeps it alive until `Release`. When all is paid already, success is reported at once.
    /// `onChangeInFlight` hears the amount of a kind that is in the air whenever it changes, so that the owner can save
    /// it with the wallet that it has left.
    void Init(const ItemAmounts& totalCosts, const ItemAmounts& paidCosts, AddCostCallback onAddCostAmount,
              Callback<> onPurchaseSuccess, AddCostCallback onChangeInFlight = {});
    void Release();

    bool IsInteractable() const { return !_isPurchased; }
    /// 99999, with an error line, for a kind that has no price.
    std::int64_t GetTotalCost(E_StackableItemType type) const;
    std::int64_t GetPaidAmount(E_StackableItemType type) const;
    std::int64_t GetRemainingCost(E_StackableItemType type) const { return GetTotalCost(type) - GetPaidAmount(type); }
    /// What has left the hunter and not landed yet.
    std::int64_t GetAmountInFlight(E_StackableItemType type) const;
    bool CheckPayFinished(E_StackableItemType type) const;
    bool CheckPayFinished_All() const;

    /// Counts as purchased from now on, whatever has been paid.
    void DoPurchaseTask();
    /// Chunks that are in the air still land.
    void StopRequestingItemFromPlayer() { StopAllRoutines(); }

    // Set by the template, beside a trigger on this node.
    std::vector<Ref<UI_PurchasePlaceInfos>> _purchaseInfoList;  ///< Used in the order of the prices.

private:
    /// The chunks of one kind.
    struct Payment {
        std::int64_t inFlight = 0;
        Callback<std::int64_t> onLanding;
    };

    static std::vector<Ref<PurchasePlace>>& Pads();

    void OnCreate() override;
    void Update() override;
    void OnDisable() override { _enterDurationTimer.Stop(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartRequestingItemFromPlayer();
    Routine Co_Pay(E_StackableItemType type);
    void OnLanding(E_StackableItemType type, std::int64_t amount);
    void Settle();
    void Record(E_StackableItemType type, std::int64_t amount);
    void ChangeInFlight(E_StackableItemType type, std::int64_t change);
    void RefreshPanel(E_StackableItemType type);

    bool _isInit = false;
    bool _isPurchased = false;
    std::vector<E_StackableItemType> _costKeys;
    ItemAmounts _totalCosts;
    const ItemAmounts* _curPaidCosts = nullptr;
    OrderedMap<E_StackableItemType, Payment> _payments;
    AddCostCallback _onAddCostAmount;
    AddCostCallback _onChangeInFlight;
    Callback<> _onPurchaseSuccess;
    GameTimer _enterDurationTimer;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
