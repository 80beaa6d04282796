/*
 * Defines the table row for a spawn place: the level of its enemies, the wait before they return
 * and two display switches. The parser fills these columns by name and they are used as they
 * stand, since the type derives nothing and inherits the empty ParseJson. The two identifiers have
 * different partners, the scene for the key and the saves for the id, so each can be changed only
 * together with its own. Nothing in the row says which enemies live there.
 */
#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A place where enemies live. The key is the name of its scene object; saves hold the id.
struct EnemySpawnGroupData : Data {
    /// Null, with an error line, when there is no such row.
    static const EnemySpawnGroupData* Get(int id) { return DataBase::Require<EnemySpawnGroupData>(id); }
    // Lists the rows with a positive id, in file order. The pointers stay good for the whole run,
    // so a caller may keep them; the vector itself is a new one each time.
    static std::vector<const EnemySpawnGroupData*> GetAllData() {
        return DataBase::GetValuesToList<EnemySpawnGroupData>();
    }

    // Belongs to the place and is separate from EnemyData::Level, which belongs to the kind.
    // Nothing here reconciles the two, so a change to one leaves the other as it was.
    int EnemyLevel = 0;
    // A float, so 2.5 keeps its half second, whereas the chest spawner's RespawnCoolTimeSec holds
    // whole seconds.
    float RespawnCoolTime = 0;  ///< Seconds.
    // Independent of ShowRespawnCoolTime: a place may show either, both or neither.
    bool ShowLvText = false;
    bool ShowRespawnCoolTime = false;

    // The keys of the rows.
    static constexpr std::string_view CH1_Spawn_Mandragora = "CH1_Spawn_Mandragora";
    // This type has no Get by key, so these constants go to DataBase directly:
    // DataBase::Get<EnemySpawnGroupData>(key) is silent on a miss, while Require writes the error
    // line. Both return null then.
    static constexpr std::string_view CH1_Spawn_Mandragora_2 = "CH1_Spawn_Mandragora_2";
    static constexpr std::string_view CH1_Spawn_Mandragora_3 = "CH1_Spawn_Mandragora_3";
    static constexpr std::string_view CH1_Spawn_Mandragora_Island = "CH1_Spawn_Mandragora_Island";
    // The ending is no count of places: CH1_Slime_2 is itself an enemy's key, and there is no
    // constant for a first Slime place. In CH1_Spawn_Mandragora_2 the number does tell places of
    // one enemy apart.
    static constexpr std::string_view CH1_Spawn_Slime_2 = "CH1_Spawn_Slime_2";
    static constexpr std::string_view CH1_Spawn_Mushroom = "CH1_Spawn_Mushroom";
    static constexpr std::string_view CH1_Spawn_Spider = "CH1_Spawn_Spider";
    static constexpr std::string_view CH1_Spawn_Slime_Elite = "CH1_Spawn_Slime_Elite";
    static constexpr std::string_view CH1_Spawn_Wood_Elite = "CH1_Spawn_Wood_Elite";
    // From here on, repeated places of one enemy count from _1, while the first Mandragora place
    // has no number. Code that builds keys by counting would miss that one.
    static constexpr std::string_view CH2_Spawn_Bat_1 = "CH2_Spawn_Bat_1";
    static constexpr std::string_view CH2_Spawn_Bat_2 = "CH2_Spawn_Bat_2";
    static constexpr std::string_view CH2_Spawn_Cactus_1 = "CH2_Spawn_Cactus_1";
    static constexpr std::string_view CH2_Spawn_Cactus_2 = "CH2_Spawn_Cactus_2";
    static constexpr std::string_view CH2_Spawn_Spider_1 = "CH2_Spawn_Spider_1";
    static constexpr std::string_view CH2_Spawn_Spider_2 = "CH2_Spawn_Spider_2";
    static constexpr std::string_view CH2_Spawn_Spider_Unique = "CH2_Spawn_Spider_Unique";
    static constexpr std::string_view CH2_Spawn_Goblin_1 = "CH2_Spawn_Goblin_1";
    static constexpr std::string_view CH2_Spawn_Goblin_2 = "CH2_Spawn_Goblin_2";
    static constexpr std::string_view CH2_Spawn_Spider_Elite = "CH2_Spawn_Spider_Elite";
    static constexpr std::string_view CH2_Spawn_Mimic_Elite = "CH2_Spawn_Mimic_Elite";
    static constexpr std::string_view CH2_Spawn_Golem_Elite = "CH2_Spawn_Golem_Elite";
    static constexpr std::string_view CH3_Spawn_Bat_1 = "CH3_Spawn_Bat_1";
    static constexpr std::string_view CH3_Spawn_Bat_2 = "CH3_Spawn_Bat_2";
    static constexpr std::string_view CH3_Spawn_Pumpkin_1 = "CH3_Spawn_Pumpkin_1";
    static constexpr std::string_view CH3_Spawn_Pumpkin_2 = "CH3_Spawn_Pumpkin_2";
    static constexpr std::string_view CH3_Spawn_Ghost_1 = "CH3_Spawn_Ghost_1";
    static constexpr std::string_view CH3_Spawn_Ghost_2 = "CH3_Spawn_Ghost_2";
    static constexpr std::string_view CH3_Spawn_Ghost_Unique = "CH3_Spawn_Ghost_Unique";
    static constexpr std::string_view CH3_Spawn_Skeleton_1 = "CH3_Spawn_Skeleton_1";
    static constexpr std::string_view CH3_Spawn_Skeleton_2 = "CH3_Spawn_Skeleton_2";
    static constexpr std::string_view CH3_Spawn_Wood_Elite = "CH3_Spawn_Wood_Elite";
    static constexpr std::string_view CH3_Spawn_Skeleton_Elite = "CH3_Spawn_Skeleton_Elite";
    static constexpr std::string_view CH3_Spawn_Golem_Boss = "CH3_Spawn_Golem_Boss";
    static constexpr std::string_view CH4_Spawn_Bat_1 = "CH4_Spawn_Bat_1";
    static constexpr std::string_view CH4_Spawn_Bat_2 = "CH4_Spawn_Bat_2";
    static constexpr std::string_view CH4_Spawn_Wolf_1 = "CH4_Spawn_Wolf_1";
    static constexpr std::string_view CH4_Spawn_Wolf_2 = "CH4_Spawn_Wolf_2";
    static constexpr std::string_view CH4_Spawn_IceGoblin_1 = "CH4_Spawn_IceGoblin_1";
    static constexpr std::string_view CH4_Spawn_IceGoblin_2 = "CH4_Spawn_IceGoblin_2";
    static constexpr std::string_view CH4_Spawn_IceGoblin_Unique = "CH4_Spawn_IceGoblin_Unique";
    static constexpr std::string_view CH4_Spawn_Skeleton_1 = "CH4_Spawn_Skeleton_1";
    static constexpr std::string_view CH4_Spawn_Skeleton_2 = "CH4_Spawn_Skeleton_2";
    static constexpr std::string_view CH4_Spawn_SnowMan_Elite = "CH4_Spawn_SnowMan_Elite";
    static constexpr std::string_view CH4_Spawn_IceSkeleton_Elite = "CH4_Spawn_IceSkeleton_Elite";
    static constexpr std::string_view CH4_Spawn_WolfMan_Elite = "CH4_Spawn_WolfMan_Elite";
    static constexpr std::string_view CH5_Spawn_Bat_1 = "CH5_Spawn_Bat_1";
    static constexpr std::string_view CH5_Spawn_Bat_2 = "CH5_Spawn_Bat_2";
    static constexpr std::string_view CH5_Spawn_Bat_3 = "CH5_Spawn_Bat_3";
    static constexpr std::string_view CH5_Spawn_Chicken_1 = "CH5_Spawn_Chicken_1";
    static constexpr std::string_view CH5_Spawn_Chicken_2 = "CH5_Spawn_Chicken_2";
    static constexpr std::string_view CH5_Spawn_Flower_1 = "CH5_Spawn_Flower_1";
    static constexpr std::string_view CH5_Spawn_Flower_2 = "CH5_Spawn_Flower_2";
    static constexpr std::string_view CH5_Spawn_Flower_Unique = "CH5_Spawn_Flower_Unique";
    static constexpr std::string_view CH5_Spawn_Elf_1 = "CH5_Spawn_Elf_1";
    static constexpr std::string_view CH5_Spawn_Elf_2 = "CH5_Spawn_Elf_2";
    static constexpr std::string_view CH5_Spawn_Chicken_Elite = "CH5_Spawn_Chicken_Elite";
    static constexpr std::string_view CH5_Spawn_Flower_Elite = "CH5_Spawn_Flower_Elite";
    static constexpr std::string_view CH5_Spawn_Elf_Elite = "CH5_Spawn_Elf_Elite";
    static constexpr std::string_view CH6_Spawn_Bat_1 = "CH6_Spawn_Bat_1";
    static constexpr std::string_view CH6_Spawn_Bat_2 = "CH6_Spawn_Bat_2";
    static constexpr std::string_view CH6_Spawn_Bat_3 = "CH6_Spawn_Bat_3";
    // Written Helldog, whereas the enemy's key is CH6_HellDog. One key cannot be had from the
    // other by adding or removing "Spawn_", so use the constants.
    static constexpr std::string_view CH6_Spawn_Helldog_1 = "CH6_Spawn_Helldog_1";
    static constexpr std::string_view CH6_Spawn_Helldog_2 = "CH6_Spawn_Helldog_2";
    static constexpr std::string_view CH6_Spawn_Orc_1 = "CH6_Spawn_Orc_1";
    static constexpr std::string_view CH6_Spawn_Orc_2 = "CH6_Spawn_Orc_2";
    static constexpr std::string_view CH6_Spawn_Orc_Unique = "CH6_Spawn_Orc_Unique";
    static constexpr std::string_view CH6_Spawn_Devilknight_1 = "CH6_Spawn_Devilknight_1";
    static constexpr std::string_view CH6_Spawn_Devilknight_2 = "CH6_Spawn_Devilknight_2";
    static constexpr std::string_view CH6_Spawn_Helldog_Elite = "CH6_Spawn_Helldog_Elite";
    static constexpr std::string_view CH6_Spawn_SkullGoblin_Elite = "CH6_Spawn_SkullGoblin_Elite";
    static constexpr std::string_view CH6_Spawn_PigKing_Elite = "CH6_Spawn_PigKing_Elite";
    static constexpr std::string_view CH6_Spawn_Devil_Boss = "CH6_Spawn_Devil_Boss";
};
// The order here need not follow the table, because cells are matched by name. A new column needs
// a member and an entry here; if its number stands for an enumeration, the type also needs a
// ParseJson of its own.
BOOST_DESCRIBE_STRUCT(EnemySpawnGroupData, (Data), (EnemyLevel, RespawnCoolTime, ShowLvText, ShowRespawnCoolTime))

}  // namespace Quillfen::Statics
