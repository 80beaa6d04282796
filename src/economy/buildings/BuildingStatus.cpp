/*
 * Converts one building's record to a save node and back. Payments that landed and those in flight
 * stay apart in memory and are summed only in the written copy.
 */
#include "economy/buildings/BuildingStatus.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Saturating.h"

namespace Zentoria::ForBuilding {

void BuildingStatus::AddPaidValue(E_StackableItemType type, std::int64_t count) {
    SetPaidValue(type, Saturating::Add(_paidValues.ValueOr(type), count));
}

SaveWriter BuildingStatus::Save() const {
    SaveWriter node;
    node.Add(KEY_ID, _id);
    node.Add(KEY_LEVEL, _level);
    node.Add(KEY_INSTALL_TYPE, Enum::ToInt(_buildingState));
    if (_curStorageCount != 0) {
        node.Add(KEY_CURRENT_STORAGE_AMOUNT, _curStorageCount);
    }
    if (_paidInFlight.IsEmpty()) {
        node.AddCollection(KEY_PAIEDVALUE, _paidValues, Serializer::Keys::Names);
    } else {
        // Works on a copy, because the flying amount will still be added when it lands. With 30
        // paid and 20 in flight the save says 50 while _paidValues stays 30.
        ItemAmounts paid = _paidValues;
        for (const auto& [type, count] : _paidInFlight) {
            if (count > 0) {
                paid.Set(type, Saturating::Add(paid.ValueOr(type), count));
            }
        }
        node.AddCollection(KEY_PAIEDVALUE, paid, Serializer::Keys::Names);
    }
    return node;
}

void BuildingStatus::Load(const SaveReader& node) {
    _id = node.Int(KEY_ID, -1);
    _level = node.Int(KEY_LEVEL);
    _buildingState = static_cast<BuildingStateType>(node.Int(KEY_INSTALL_TYPE));
    _curStorageCount = node.Long(KEY_CURRENT_STORAGE_AMOUNT);
    // The amounts read here already include what was in flight at the save, so _paidInFlight is
    // not restored.
    node.ReadIfPresent(KEY_PAIEDVALUE, _paidValues);
}

}  // namespace Zentoria::ForBuilding
