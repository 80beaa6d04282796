#pragma once

#include "data/save/SaveDataBase.h"
#include "gear/costumes/CostumeStatus.h"

namespace Zentoria::SaveData {

/// The costumes that the player owns and the one that is worn.
class SaveData_Costume final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_EQUIP_ID = "e_id";
    static constexpr std::string_view KEY_OWNLIST = "o_list";

    int EquipID = 1;                                          ///< -1 after a reset.
    OrderedMap<int, std::shared_ptr<CostumeStatus>> OwnList;  ///< By costume id; none is null.

private:
    std::string_view Filename() const override { return "save_costume"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
    void OnReset() override;
};

}  // namespace Zentoria::SaveData
