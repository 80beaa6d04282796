/*
 * Defines the table row for a kind of enemy: its fighting figures, speeds, drops and pooling
 * numbers, with constants for the keys. The parser decodes the described columns, indexes the row
 * and then lets ParseJson derive the enumerations from their numbers. Readers share one const row
 * per kind, so it holds the figures an enemy starts from and not the state of a living one.
 */
#pragma once

#include "battle/E_BattleAttitude.h"
#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"
#include "world/characters/E_EnemyType.h"
#include "world/characters/E_UnitSize.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_BattleAttitude;
using Zentoria::ArcadeWorld::ForCharacter::E_EnemyType;
using Zentoria::ArcadeWorld::ForCharacter::E_UnitSize;
using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// A kind of enemy. The key names its template below "ArcadeWorld/Enemy/".
struct EnemyData : Data {
    /// Null, with an error line, when there is no such row.
    static const EnemyData* Get(int id) { return DataBase::Require<EnemyData>(id); }
    // CH1_Slime_2, for example, finds the row with that key, whose template is then
    // "ArcadeWorld/Enemy/CH1_Slime_2". Renaming a key therefore means renaming the template too.
    static const EnemyData* Get(std::string_view key) { return DataBase::Require<EnemyData>(key); }
    // When two rows share an id, only the later one is listed, though the table keeps both alive.
    static std::vector<const EnemyData*> GetAllData() { return DataBase::GetValuesToList<EnemyData>(); }

    // Rows are parsed one at a time, so this may use the columns of its own row but must not look
    // up others: those further down the table do not exist yet.
    void ParseJson() override;

    std::string Name;
    // Take the stage from here and not from the CH prefix of the key, which nothing in this struct
    // reads.
    int ThemeId = 0;  ///< Its stage.
    int Level = 0;
    // Since it is set for both, the flag alone cannot tell an elite from a boss.
    bool IsElite = false;  ///< Bosses too.
    // 64 bits wide: 3,000,000,000 fits here but would overflow an int column such as Level.
    std::int64_t MaxHp = 0;
    float MaxHp_DPSMult = 0;
    std::int64_t AttackPower = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    float BattleDistance = 0;
    float SightRange = 0;
    bool HostileWhenSight = false;
    // A cell of 35 means 3.5 units a second for a walker and 35 for a flier, so the number cannot
    // be used before the kind of movement is known.
    float MoveSpeed = 0;       ///< Tenths of a unit a second; whole units for fliers.
    float RetreatSpeed = 0;    ///< Tenths of a unit a second; whole units for fliers.
    // The small first letter is part of the column's name, so it has to stay the same in the table
    // and in the describe list.
    float knockBackApply = 0;  ///< 0 stands firm.
    std::int64_t DropAccountExpAmount = 0;
    std::int64_t DropGoldAmount = 0;
    int DropGoldPieceCount = 0;
    // A float, unlike DropGoldPieceCount, so a cell may hold a fraction such as 0.5.
    float DropGoldT2_Count = 0;
    float DropGoldT3_Count = 0;
    // The member starts at 0, which is not the mark for none: a row built in code has to set -1 to
    // say that it drops no item.
    int DropItemType = 0;  ///< -1 for none.
    int DropItemAmount = 0;
    int DropItemPieceCount = 0;
    // A second slot laid out like the first, with its own type, amount and piece count. Either
    // slot can be none without the other.
    int DropItemType2 = 0;  ///< -1 for none.
    int DropItemAmount2 = 0;
    int DropItemPieceCount2 = 0;
    int BattleAttitude = 0;
    int UnitSize = 0;
    int EnemyType = 0;
    int FlockCount = 0;
    int PoolCapacity = 0;
    // Kept as plain text; this struct does not resolve it to a row or a template.
    std::string DeadFX;

    // Derived from the columns.
    E_StackableItemType DropItemType_Enum{};
    // Has the same type as DropItemType_Enum, so both slots choose from one set of items.
    E_StackableItemType DropItemType2_Enum{};
    E_BattleAttitude BattleAttitude_Enum{};
    E_UnitSize UnitSize_Enum{};
    E_EnemyType EnemyType_Enum{};

    // The keys of the rows.
    static constexpr std::string_view CH0_Bat = "CH0_Bat";
    static constexpr std::string_view CH2_Bat = "CH2_Bat";
    static constexpr std::string_view CH3_Bat = "CH3_Bat";
    static constexpr std::string_view CH4_Bat = "CH4_Bat";
    static constexpr std::string_view CH5_Bat = "CH5_Bat";
    static constexpr std::string_view CH6_Bat = "CH6_Bat";
    static constexpr std::string_view CH1_Mandragora = "CH1_Mandragora";
    static constexpr std::string_view CH1_Slime_2 = "CH1_Slime_2";
    static constexpr std::string_view CH1_Mushroom = "CH1_Mushroom";
    static constexpr std::string_view CH1_Spider = "CH1_Spider";
    static constexpr std::string_view CH1_Slime_Elite = "CH1_Slime_Elite";
    static constexpr std::string_view CH1_Wood_Elite = "CH1_Wood_Elite";
    static constexpr std::string_view CH2_Cactus = "CH2_Cactus";
    static constexpr std::string_view CH2_Spider = "CH2_Spider";
    static constexpr std::string_view CH2_Goblin = "CH2_Goblin";
    static constexpr std::string_view CH2_Spider_Unique = "CH2_Spider_Unique";
    static constexpr std::string_view CH2_Mimic_Elite = "CH2_Mimic_Elite";
    static constexpr std::string_view CH2_Spider_Elite = "CH2_Spider_Elite";
    static constexpr std::string_view CH2_Golem_Elite = "CH2_Golem_Elite";
    static constexpr std::string_view CH3_Pumpkin = "CH3_Pumpkin";
    static constexpr std::string_view CH3_Ghost = "CH3_Ghost";
    static constexpr std::string_view CH3_Skeleton = "CH3_Skeleton";
    static constexpr std::string_view CH3_Ghost_Unique = "CH3_Ghost_Unique";
    static constexpr std::string_view CH3_Wood_Elite = "CH3_Wood_Elite";
    static constexpr std::string_view CH3_Skeleton_Elite = "CH3_Skeleton_Elite";
    static constexpr std::string_view CH3_Golem_Boss = "CH3_Golem_Boss";
    static constexpr std::string_view CH4_Wolf = "CH4_Wolf";
    static constexpr std::string_view CH4_IceGoblin = "CH4_IceGoblin";
    static constexpr std::string_view CH4_Skeleton = "CH4_Skeleton";
    static constexpr std::string_view CH4_IceGoblin_Unique = "CH4_IceGoblin_Unique";
    static constexpr std::string_view CH4_SnowMan_Elite = "CH4_SnowMan_Elite";
    static constexpr std::string_view CH4_IceSkeleton_Elite = "CH4_IceSkeleton_Elite";
    static constexpr std::string_view CH4_WolfMan_Elite = "CH4_WolfMan_Elite";
    static constexpr std::string_view CH5_Chicken = "CH5_Chicken";
    static constexpr std::string_view CH5_Flower = "CH5_Flower";
    static constexpr std::string_view CH5_Elf = "CH5_Elf";
    static constexpr std::string_view CH5_Flower_Unique = "CH5_Flower_Unique";
    static constexpr std::string_view CH5_Chicken_Elite = "CH5_Chicken_Elite";
    static constexpr std::string_view CH5_Flower_Elite = "CH5_Flower_Elite";
    static constexpr std::string_view CH5_Elf_Elite = "CH5_Elf_Elite";
    static constexpr std::string_view CH6_HellDog = "CH6_HellDog";
    static constexpr std::string_view CH6_Orc = "CH6_Orc";
    static constexpr std::string_view CH6_Devilknight = "CH6_Devilknight";
    static constexpr std::string_view CH6_Orc_Unique = "CH6_Orc_Unique";
    static constexpr std::string_view CH6_HellDog_Elite = "CH6_HellDog_Elite";
    static constexpr std::string_view CH6_SkullGoblin_Elite = "CH6_SkullGoblin_Elite";
    static constexpr std::string_view CH6_PigKing_Elite = "CH6_PigKing_Elite";
    static constexpr std::string_view CH6_Devil_Boss = "CH6_Devil_Boss";
};
// The enumerations and key constants are absent because no cell holds them. A column missing from
// this list would keep its default value.
BOOST_DESCRIBE_STRUCT(EnemyData, (Data),
                      (Name, ThemeId, Level, IsElite, MaxHp, MaxHp_DPSMult, AttackPower, AttackSpeed, AttackRange,
                       BattleDistance, SightRange, HostileWhenSight, MoveSpeed, RetreatSpeed, knockBackApply,
                       DropAccountExpAmount, DropGoldAmount, DropGoldPieceCount, DropGoldT2_Count, DropGoldT3_Count,
                       DropItemType, DropItemAmount, DropItemPieceCount, DropItemType2, DropItemAmount2,
                       DropItemPieceCount2, BattleAttitude, UnitSize, EnemyType, FlockCount, PoolCapacity, DeadFX))

}  // namespace Quillfen::Statics
