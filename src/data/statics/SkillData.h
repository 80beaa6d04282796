/*
 * Declares a row of the skill table, holding an attack's damage, timing, reach, texts and
 * animation names, together with the keys by which code can name a row. A row is fetched by id or
 * by key through the same DataBase call, then read through a const pointer. The raw int columns
 * have typed enum counterparts, which are derived and are not columns themselves. The damage share
 * of a bullet is worked out from two columns on each call instead of being stored.
 */
#pragma once

#include "data/E_Rarity.h"
#include "data/E_SkillKeyType.h"
#include "data/statics/DataBase.h"
#include "gear/E_WeaponCategory.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_Rarity;
using Zentoria::Common::E_SkillKeyType;
using Zentoria::ForWeapon::E_WeaponCategory;

/// An attack of the hunter, a weapon or an enemy. The id is its `E_SkillKeyType` and the key is that member's name.
struct SkillData : Data {
    /// Null, with an error line, when there is no such row.
    static const SkillData* Get(int id) { return DataBase::Require<SkillData>(id); }
    // Has the same contract as the id overload: null and an error line for an unknown key, so
    // check the result before using it. The key constants below can be passed directly.
    static const SkillData* Get(std::string_view key) { return DataBase::Require<SkillData>(key); }
    // The vector is a new one for each call, but its pointers lead to the table's own rows, which
    // are shared and read-only.
    static std::vector<const SkillData*> GetAllData() { return DataBase::GetValuesToList<SkillData>(); }

    // Overrides the hook of Data in which a row works on its columns. Until the enum members are
    // derived from those columns they hold the value zero.
    void ParseJson() override;

    /// Each bullet's share of `TotalDPSMult`.
    float DamageMultPerBullet() const { return TotalDPSMult / static_cast<float>(BulletCount > 1 ? BulletCount : 1); }

    // The plain number from the table; SkillKeyType_Enum is its typed form. Changing one at run
    // time does not change the other.
    int SkillKeyType = 0;
    std::string Name;
    std::string Desc;  ///< May hold "{damagepercent}".
    std::string IconSprite;
    int Rarity = 0;
    int Category = 0;
    bool IsBasicAttack = false;
    bool IsRanged = false;
    // Apply DamageMultPerBullet to each bullet, not this value. Applying this one to each of 4
    // bullets would deal four times the intended damage.
    float TotalDPSMult = 0;  ///< The damage of the whole cast, which its bullets share.
    // Counts below 2 are treated as one bullet, which also prevents a division by zero. With a
    // TotalDPSMult of 3, a count of 4 gives 0.75 per bullet, while 0 and 1 both give 3.
    int BulletCount = 0;
    float CoolTime = 0;    ///< Seconds.
    float SkillRange = 0;  ///< Between the surfaces of the two bodies.
    // Relative, not a percentage: weights of 30 and 10 stand for shares of three quarters and one
    // quarter.
    int SkillRate = 0;     ///< Its weight among an enemy's skills.
    float MoveSpeedMult = 0;
    std::string AnimName;
    std::string AnimName_Crit;
    int Anim_Variation = 0;  ///< The states are `AnimName`, then with "2", "3" ... appended.

    // Derived from the columns.
    E_SkillKeyType SkillKeyType_Enum{};
    // Use the typed members for comparisons, so that the casts from the raw columns stay in one
    // place.
    E_Rarity Rarity_Enum{};
    E_WeaponCategory Category_Enum{};

    // The keys of the rows.
    static constexpr std::string_view SK_None = "SK_None";
    // The compiler checks only the constant's name. A string without a matching row shows up at
    // run time, as an error line and a null from Get.
    static constexpr std::string_view SK_BA_Sword = "SK_BA_Sword";
    static constexpr std::string_view SK_BA_Dagger = "SK_BA_Dagger";
    static constexpr std::string_view SK_BA_MorningStar = "SK_BA_MorningStar";
    static constexpr std::string_view SK_BA_Gun = "SK_BA_Gun";
    static constexpr std::string_view SK_BA_CrossBow = "SK_BA_CrossBow";
    static constexpr std::string_view SK_BA_Wand = "SK_BA_Wand";
    static constexpr std::string_view SK_BA_MeleeEnemy = "SK_BA_MeleeEnemy";
    static constexpr std::string_view SK_BA_RangedEnemy = "SK_BA_RangedEnemy";
    static constexpr std::string_view SK_BA_MeleeEnemyBoss = "SK_BA_MeleeEnemyBoss";
    static constexpr std::string_view SK_BA_SkillEnemyBoss = "SK_BA_SkillEnemyBoss";
    // The chapter part belongs to the key: SK_CH1_Wood_Elite and SK_CH3_Wood_Elite are different
    // rows with their own columns, although they share an ending.
    static constexpr std::string_view SK_CH1_Slime_Elite = "SK_CH1_Slime_Elite";
    static constexpr std::string_view SK_CH1_Wood_Elite = "SK_CH1_Wood_Elite";
    static constexpr std::string_view SK_CH2_Mimic_Elite = "SK_CH2_Mimic_Elite";
    static constexpr std::string_view SK_CH2_Spider_Elite = "SK_CH2_Spider_Elite";
    static constexpr std::string_view SK_CH2_Golem_Elite = "SK_CH2_Golem_Elite";
    static constexpr std::string_view SK_CH3_Wood_Elite = "SK_CH3_Wood_Elite";
    static constexpr std::string_view SK_CH3_Skeleton_Elite = "SK_CH3_Skeleton_Elite";
    static constexpr std::string_view SK_CH3_Golem_Boss = "SK_CH3_Golem_Boss";
    static constexpr std::string_view SK_CH4_SnowMan_Elite = "SK_CH4_SnowMan_Elite";
    static constexpr std::string_view SK_CH4_IceSkeleton_Elite = "SK_CH4_IceSkeleton_Elite";
    static constexpr std::string_view SK_CH4_WolfMan_Elite = "SK_CH4_WolfMan_Elite";
    static constexpr std::string_view SK_CH5_HellDog_Elite = "SK_CH5_HellDog_Elite";
    static constexpr std::string_view SK_CH5_SkullGoblin_Elite = "SK_CH5_SkullGoblin_Elite";
    static constexpr std::string_view SK_CH5_PigKing_Elite = "SK_CH5_PigKing_Elite";
    static constexpr std::string_view SK_CH5_Devil_Boss = "SK_CH5_Devil_Boss";
    static constexpr std::string_view SK_CH5_Chicken_Elite = "SK_CH5_Chicken_Elite";
    static constexpr std::string_view SK_CH5_Flower_Elite = "SK_CH5_Flower_Elite";
    static constexpr std::string_view SK_CH5_Elf_Elite = "SK_CH5_Elf_Elite";
    static constexpr std::string_view SK_Stings = "SK_Stings";
    static constexpr std::string_view SK_NailDrop = "SK_NailDrop";
    static constexpr std::string_view SK_Spinner = "SK_Spinner";
    // A numbered key is a row of its own, and no column links it to the plain one. Numbering
    // starts at 2 and stops at different points: SK_NailDrop ends at _2 and SK_Spinner at _3, so a
    // key built by counting may have no constant here.
    static constexpr std::string_view SK_NailDrop_2 = "SK_NailDrop_2";
    static constexpr std::string_view SK_Stings_2 = "SK_Stings_2";
    static constexpr std::string_view SK_Spinner_2 = "SK_Spinner_2";
    static constexpr std::string_view SK_Spinner_3 = "SK_Spinner_3";
    static constexpr std::string_view SK_RoundBash = "SK_RoundBash";
    static constexpr std::string_view SK_Tentacle = "SK_Tentacle";
    static constexpr std::string_view SK_SwordDrop = "SK_SwordDrop";
    static constexpr std::string_view SK_SwordDrop_2 = "SK_SwordDrop_2";
    static constexpr std::string_view SK_RoundBash_2 = "SK_RoundBash_2";
    static constexpr std::string_view SK_Tentacle_2 = "SK_Tentacle_2";
    static constexpr std::string_view SK_SwordDrop_3 = "SK_SwordDrop_3";
    // The order of the constants carries no meaning, as lookups go by text. A new key can be added
    // anywhere in the list.
    static constexpr std::string_view SK_TripleGroundExpl = "SK_TripleGroundExpl";
    static constexpr std::string_view SK_Logrolling = "SK_Logrolling";
    static constexpr std::string_view SK_CactusTremble = "SK_CactusTremble";
    static constexpr std::string_view SK_Logrolling_2 = "SK_Logrolling_2";
    static constexpr std::string_view SK_TripleGroundExpl_2 = "SK_TripleGroundExpl_2";
    static constexpr std::string_view SK_CactusTremble_2 = "SK_CactusTremble_2";
    static constexpr std::string_view SK_Logrolling_3 = "SK_Logrolling_3";
    static constexpr std::string_view SK_PiercingArrow = "SK_PiercingArrow";
    static constexpr std::string_view SK_BatFire = "SK_BatFire";
    static constexpr std::string_view SK_SkullFire = "SK_SkullFire";
    static constexpr std::string_view SK_BatFire_2 = "SK_BatFire_2";
    static constexpr std::string_view SK_PiercingArrow_2 = "SK_PiercingArrow_2";
    static constexpr std::string_view SK_SkullFire_2 = "SK_SkullFire_2";
    static constexpr std::string_view SK_BatFire_3 = "SK_BatFire_3";
    static constexpr std::string_view SK_ShotGun = "SK_ShotGun";
    static constexpr std::string_view SK_MagmaFire = "SK_MagmaFire";
    static constexpr std::string_view SK_DragonBreath = "SK_DragonBreath";
    static constexpr std::string_view SK_ShotGun_2 = "SK_ShotGun_2";
    static constexpr std::string_view SK_MagmaFire_2 = "SK_MagmaFire_2";
    static constexpr std::string_view SK_DragonBreath_2 = "SK_DragonBreath_2";
    static constexpr std::string_view SK_MagmaFire_3 = "SK_MagmaFire_3";
    // The views point at string literals, which live for the whole run, so a key taken from here
    // can be stored without copying.
    static constexpr std::string_view SK_BigFireBall = "SK_BigFireBall";
    static constexpr std::string_view SK_IcyRoad = "SK_IcyRoad";
    static constexpr std::string_view SK_ElectricField = "SK_ElectricField";
    static constexpr std::string_view SK_ElectricField_2 = "SK_ElectricField_2";
    static constexpr std::string_view SK_BigFireBall_2 = "SK_BigFireBall_2";
    static constexpr std::string_view SK_IcyRoad_2 = "SK_IcyRoad_2";
    static constexpr std::string_view SK_ElectricField_3 = "SK_ElectricField_3";
};
// Boost.Describe sees only the members named here. A new column must be added to both the struct
// and this list, while the enum members and the keys stay out because they are not columns.
BOOST_DESCRIBE_STRUCT(SkillData, (Data),
                      (SkillKeyType, Name, Desc, IconSprite, Rarity, Category, IsBasicAttack, IsRanged, TotalDPSMult,
                       BulletCount, CoolTime, SkillRange, SkillRate, MoveSpeedMult, AnimName, AnimName_Crit,
                       Anim_Variation))

}  // namespace Quillfen::Statics
