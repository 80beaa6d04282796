#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// What `GlobalEventManager` counts and quests wait for. The numbers are saved and stand in the quest table.
/// Unless noted, an event adds 1 under the parameter 0.
enum class E_GlobalEventType {
    Unknown = 0,
    GatherStone = 1,
    Build = 2,
    Kill = 3,
    Collect = 4,  ///< Adds the amount.
    Upgrade = 5,  ///< Under 0 and again under the ability type.
    Weapon_Get = 6,
    Build_SpecificBuilding = 7,  ///< Under the building id.
    Kill_SpecificEnemy = 8,      ///< Under the enemy id.
    Collect_SpecificObject = 9,  ///< Adds the amount, under the item type.
    GetTreasureBox = 10,
    Quest_Receive = 11,  ///< Under the quest id.
    Quest_Finish = 12,
    Kill_Elite = 13,
    Weapon_Equip = 14,
    OpenTreasureBox = 15,
    EmptyCargo = 18,
    UnlockWeaponSlot = 19,  ///< Set to the slot count.
    Smithy_Gacha = 21,
    Chest_SlotOpen = 22,  ///< Set to the slot count.
    SubWeapon_Equip = 23,
    Level_Reached = 24,    ///< Set to the player's level.
    Level_Up = 25,         ///< Adds the levels gained.
    Upgrade_Reached = 26,  ///< Adds (it does not set) the new level, under the ability type.
    Weapon_Recycle = 27,
    Weapon_LevelUp = 28,
    Weapon_Level_Reached = 29,  ///< Set to a weapon's level.
    Weapon_DownGrade = 30,
    Build_SpecificBuilding_LevelUp = 1000,  ///< Set to the new level, under the building id.
    Guide_AcquireTutoDagger = 2001,
};
BOOST_DESCRIBE_ENUM(E_GlobalEventType, Unknown, GatherStone, Build, Kill, Collect, Upgrade, Weapon_Get,
                    Build_SpecificBuilding, Kill_SpecificEnemy, Collect_SpecificObject, GetTreasureBox, Quest_Receive,
                    Quest_Finish, Kill_Elite, Weapon_Equip, OpenTreasureBox, EmptyCargo, UnlockWeaponSlot, Smithy_Gacha,
                    Chest_SlotOpen, SubWeapon_Equip, Level_Reached, Level_Up, Upgrade_Reached, Weapon_Recycle,
                    Weapon_LevelUp, Weapon_Level_Reached, Weapon_DownGrade, Build_SpecificBuilding_LevelUp,
                    Guide_AcquireTutoDagger)

}  // namespace Zentoria::Common
