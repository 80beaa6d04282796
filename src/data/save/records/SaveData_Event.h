/*
 * Declares a record of 64-bit counts in a map of maps, with private overrides that are reached
 * through `SaveDataBase`.
 */
#pragma once

#include <cstdint>

#include "data/save/SaveDataBase.h"
#include "runtime/E_GlobalEventType.h"

namespace Zentoria::SaveData {

/// The counts of `GlobalEventManager`.
class SaveData_Event final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_EVENTS = "evs";

    // A type can be present without any counts, as `{"3":{}}` reads back as an empty inner map.
    OrderedMap<E_GlobalEventType, OrderedMap<int, std::int64_t>> EventCountList;  ///< By type, then by parameter.

private:
    std::string_view Filename() const override { return "save_event"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
