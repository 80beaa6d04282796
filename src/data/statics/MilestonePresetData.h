#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// The ability levels of a hunter at some point of the game.
struct MilestonePreset : Data {
    std::string Desc;
    int LV_Power = 0;
    int LV_Cargo = 0;
    int LV_Hp = 0;
    int LV_HPRegen = 0;
    int LV_AttackSpeed = 0;
    int LV_Crit_Rate = 0;
    int LV_Crit_Damage = 0;
    int LV_DoubleAttack_Rate = 0;
    int LV_TripleAttack_Rate = 0;
};
BOOST_DESCRIBE_STRUCT(MilestonePreset, (Data),
                      (Desc, LV_Power, LV_Cargo, LV_Hp, LV_HPRegen, LV_AttackSpeed, LV_Crit_Rate, LV_Crit_Damage,
                       LV_DoubleAttack_Rate, LV_TripleAttack_Rate))

/// A whole hunter for the cheat panel to jump to. Weapon 1 is the main weapon, and rarity 0 leaves a slot empty.
struct MilestonePresetData : MilestonePreset {
    /// Null, silently, when there is no such row.
    static const MilestonePresetData* Get(int id) { return DataBase::Get<MilestonePresetData>(id); }
    static std::vector<const MilestonePresetData*> GetAllData() {
        return DataBase::GetValuesToList<MilestonePresetData>();
    }

    int LV_Player = 0;
    int LV_MoveSpeed = 0;
    int WeaponRarity_1 = 0;
    int WeaponLevel_1 = 0;
    int WeaponRarity_2 = 0;
    int WeaponLevel_2 = 0;
    int WeaponRarity_3 = 0;
    int WeaponLevel_3 = 0;
    int WeaponRarity_4 = 0;
    int WeaponLevel_4 = 0;
    int WeaponRarity_5 = 0;
    int WeaponLevel_5 = 0;
    int WeaponRarity_6 = 0;
    int WeaponLevel_6 = 0;
};
BOOST_DESCRIBE_STRUCT(MilestonePresetData, (MilestonePreset),
                      (LV_Player, LV_MoveSpeed, WeaponRarity_1, WeaponLevel_1, WeaponRarity_2, WeaponLevel_2,
                       WeaponRarity_3, WeaponLevel_3, WeaponRarity_4, WeaponLevel_4, WeaponRarity_5, WeaponLevel_5,
                       WeaponRarity_6, WeaponLevel_6))

}  // namespace Quillfen::Statics
