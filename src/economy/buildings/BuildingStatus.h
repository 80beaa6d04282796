#pragma once

#include <cstdint>
#include <string_view>

#include "data/currency/ItemAmounts.h"
#include "economy/buildings/BuildingStateType.h"

namespace Zentoria::SaveData {
class SaveReader;
class SaveWriter;
}  // namespace Zentoria::SaveData

namespace Zentoria::ForBuilding {

/// What is saved of one building.
class BuildingStatus {
public:
    static constexpr std::string_view KEY_ID = "id";
    static constexpr std::string_view KEY_LEVEL = "level";
    static constexpr std::string_view KEY_INSTALL_TYPE = "install_type";
    static constexpr std::string_view KEY_CURRENT_STORAGE_AMOUNT = "cur_storage_amount";
    static constexpr std::string_view KEY_PAIEDVALUE = "paidv";

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    /// 0 until it is installed.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    BuildingStateType BuildingState() const { return _buildingState; }
    void SetBuildingState(BuildingStateType state) { _buildingState = state; }
    /// The goods that wait in a warehouse.
    std::int64_t CurStorageAmount() const { return _curStorageCount; }
    void SetCurStorageAmount(std::int64_t amount) { _curStorageCount = amount; }

    /// How much of the build cost has been paid so far.
    const ItemAmounts& PaidValues() const { return _paidValues; }
    ItemAmounts& PaidValues() { return _paidValues; }
    void AddPaidValue(E_StackableItemType type, std::int64_t count);
    void SetPaidValue(E_StackableItemType type, std::int64_t count) { _paidValues.Set(type, count); }
    /// What has left the hunter for the pad and not landed yet. It is saved as paid: the wallet is saved without it at
    /// once, and a restart brings back neither the flight nor the coins.
    void SetPaidInFlight(E_StackableItemType type, std::int64_t count) { _paidInFlight.Set(type, count); }

    SaveWriter Save() const;
    void Load(const SaveReader& node);

private:
    int _id = -1;
    int _level = 0;
    BuildingStateType _buildingState = BuildingStateType::NotVisible;
    ItemAmounts _paidValues;
    ItemAmounts _paidInFlight;
    std::int64_t _curStorageCount = 0;
};

}  // namespace Zentoria::ForBuilding
