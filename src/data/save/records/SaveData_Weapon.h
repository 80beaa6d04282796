#pragma once

#include <vector>

#include "data/save/SaveDataBase.h"
#include "gear/weapons/WeaponStatus.h"

namespace Zentoria::SaveData {

/// The weapons that the player owns and has equipped.
class SaveData_Weapon final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_EQUIP_MAIN = "e_main";
    static constexpr std::string_view KEY_LAST_HAVE_INDEX = "l_index";
    static constexpr std::string_view KEY_MAXSLOTCOUNT = "max_sc";
    static constexpr std::string_view KEY_NEXT_ACQUIRE_INDEX = "nai";
    static constexpr std::string_view KEY_EQUIP_SUBLIST = "e_list";
    static constexpr std::string_view KEY_OWNLIST = "o_list";
    static constexpr std::string_view KEY_GACHACOUNT = "g_count";
    static constexpr std::string_view KEY_FIRST_AQUIRED_WEAPONS = "f_weapon";

    /// Issues the next unique id, from 1. Reserves no save.
    int GetUniqueId();

    int Equip_Main = -1;                                     ///< A unique id, or -1.
    int LastInsertIndex = 0;                                 ///< The last unique id issued.
    int UnlockedSlotCount = 1;                               ///< The main slot included.
    int NextAcquireIndex = 0;                                ///< Only carried through the file.
    OrderedMap<int, int> Equip_SubList;                      ///< Sub-slot index to unique id.
    OrderedMap<int, std::shared_ptr<WeaponStatus>> OwnList;  ///< By unique id; none is null.
    OrderedMap<E_Rarity, int> GachaCount_PerRarity;
    std::vector<int> FirstAquiredWeapons;  ///< The weapon ids obtained at least once.

private:
    std::string_view Filename() const override { return "save_weap"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
};

}  // namespace Zentoria::SaveData
