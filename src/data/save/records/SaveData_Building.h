#pragma once

#include "data/save/SaveDataBase.h"
#include "economy/buildings/BuildingStatus.h"

namespace Zentoria::SaveData {

/// The state of every building.
class SaveData_Building final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_BUILDINGSTATUS = "b_list";

    /// The status of that building; a hidden one of level 0 is added when there is none.
    std::shared_ptr<BuildingStatus> LoadBuildingStatusBase(int id);

    OrderedMap<int, std::shared_ptr<BuildingStatus>> BuildingStatusList;  ///< By building id.

private:
    std::string_view Filename() const override { return "save_bld"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
