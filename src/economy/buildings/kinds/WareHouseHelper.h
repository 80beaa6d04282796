#pragma once

#include <cstdint>
#include <string_view>

#include "economy/stackables/E_StackableItemType.h"
#include "economy/stackables/StackPlace.h"

namespace Zentoria::ForBuilding {

/// The store of a warehouse: the amount, the pile and the label that show it, and handing it to the hunter.
class WareHouseHelper final : public Object {
public:
    static constexpr float FONT_CHANGE_INTERVAL = 0.1f;  ///< Seconds between two changes of the label, at least.
    static constexpr std::int64_t MIN_ITEM_COUNT = 1;

    /// Unless the building is new, it adds what was made since the app was last closed.
    void Init(E_StackableItemType itemType, StackPlace_Base& stackPlace, Callback<std::string_view> onUpdateText,
              std::int64_t savedAmount, std::int64_t maxCargo, int fillMaxTimeSec, bool isNewBuilding);
    void Release();

    std::int64_t CurStorageCargo() const { return _curCargo; }
    std::int64_t MaxStorageCargo() const { return _maxCargo; }
    bool IsMaxStorageCargo() const { return _curCargo >= _maxCargo; }
    bool IsEmpty() const { return _curCargo <= 0; }
    void SetMaxCargo(std::int64_t maxCargo);

    void StoreItem();
    /// Gives how many it took out.
    std::int64_t RetrieveItem(std::int64_t request);
    /// Moves at least one item, and no more than fits, into the hunter's cargo. False when that is full.
    bool TryAddItemToPlayer(std::int64_t gatherCount);
    /// Hands the store over in steps, at a rate that empties a full one in `gatherMaxTime` seconds.
    Routine CO_TryGatherFx(float intervalTime, float gatherMaxTime, Callback<> onChangeStorageAmount);

    /// Once a frame.
    void UpdateCargoText();

private:
    static std::int64_t CalculateOfflineEarnCargo(std::int64_t maxCargo, int fillMaxTimeSec, bool isNewBuilding);

    float StoredShare() const;
    float PileShare() const;
    /// Grows the pile until it shows at least the stored share.
    void InitStackObject();
    bool StackItemOnce();
    StackableItemBase* CreateStackableItem();
    void ReturnItem(StackableItemBase& item);
    void PopItemToPlayer();

    std::int64_t _curCargo = 0;
    std::int64_t _maxCargo = 0;
    Ref<StackPlace_Base> _stackPlace;
    E_StackableItemType _stackItemType = E_StackableItemType::Stackable_Wood;
    bool _isChangedText = false;
    double _nextFontChangeTime = 0.0;
    Callback<std::string_view> _onUpdateText;
    OrderedMap<ObjectId, Ref<StackableItemBase>> _stackableBases;  ///< The pooled items on the pile.
};

}  // namespace Zentoria::ForBuilding
