/*
 * Describes one row of the bullet table and gives access to the loaded rows by number, by text key
 * or as a whole list. The table's columns are plain numbers, flags and texts; ParseJson then
 * derives four enum members from the number columns. The reflection list at the end names the
 * columns and leaves the derived members out. The key constants let code ask for a particular row
 * without repeating its text.
 */
#pragma once

#include "battle/E_AimingTargetType.h"
#include "battle/E_AnchorPoint.h"
#include "battle/E_Bullet_FireType.h"
#include "battle/E_TargetCamp.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_AimingTargetType;
using Zentoria::ArcadeWorld::Battle::E_AnchorPoint;
using Zentoria::ArcadeWorld::Battle::E_Bullet_FireType;
using Zentoria::ArcadeWorld::Battle::E_TargetCamp;

/// Anything that deals a blow: a projectile, or a hit box that stays where it is put.
struct BulletData : Data {
    /// Null, with an error line, when there is no such row.
    static const BulletData* Get(int id) { return DataBase::Require<BulletData>(id); }
    // Takes the row's text key, so the constants below can be passed as they are. It goes through
    // the same Require as the lookup by number.
    static const BulletData* Get(std::string_view key) { return DataBase::Require<BulletData>(key); }
    // The pointers are to const rows, so a caller can read the table through them but not change
    // it.
    static std::vector<const BulletData*> GetAllData() { return DataBase::GetValuesToList<BulletData>(); }

    // Reads FireType, TargetCamp, AimingTargetType and AnchorPoint, so these must be filled before
    // it runs. The other columns are left as loaded.
    void ParseJson() override;

    std::string Prefab;  ///< Below "ArcadeWorld/Bullet/".
    int PoolCapacity = 0;
    // The raw code from the table. ParseJson derives FireType_Enum from it, and treats the next
    // three columns in the same way.
    int FireType = 0;
    int TargetCamp = 0;
    int AimingTargetType = 0;
    int AnchorPoint = 0;
    // Together with LifeTime this bounds the reach: at a steady 10 units a second for 2 seconds, a
    // bullet covers 20 units unless it ends earlier.
    float Speed = 0;     ///< Units a second.
    float LifeTime = 0;  ///< Seconds.
    // Starts at 0, as DamageMult does, and not at a neutral 1. A row that is given no value keeps
    // 0, and a product with it is 0.
    float ScaleMult = 0;
    float DamageMult = 0;
    float KnockBack = 0;
    float KnockBackJumpAmount = 0;
    float Stun = 0;
    bool IsCircularKnockBack = false;  ///< Pushes away from the bullet's centre.
    bool Penetration = false;          ///< Lives on after a hit.
    // This flag and the others start as false, so a row has to switch each behaviour on.
    bool IsHoming = false;
    bool IsAttach = false;
    bool IsGround = false;
    bool IsInheriRotation = false;
    bool IsInheriScale = false;
    bool IsBasicAttack = false;  ///< Ignores the skill multiplier.
    bool IsHealBullet = false;
    bool Haptic = false;
    // Another bullet is named by text here, not by number. A penetrating bullet that hits three
    // targets fires this one three times, but its DeadBullet once.
    std::string HitBullet;   ///< Fired at every hit.
    std::string DeadBullet;  ///< Fired when it ends.
    // The effect and sound columns are plain texts that ParseJson does not look at, so a misspelt
    // name raises no error there.
    std::string StartFx;
    std::string StartSfx;
    std::string HitFx;
    std::string HitSfx;

    // Derived from the columns.
    E_Bullet_FireType FireType_Enum{};
    // Like the other derived members, this holds the enum's zero value until ParseJson has run, so
    // it means nothing on a row that is still being loaded.
    E_TargetCamp TargetCamp_Enum{};
    E_AimingTargetType AimingTargetType_Enum{};
    E_AnchorPoint AnchorPoint_Enum{};

    // The keys of the rows.
    static constexpr std::string_view Harvest_Chop = "Harvest_Chop";
    // Each constant is spelled exactly like the key it holds. It does not create a row: the table
    // must have one under the same text, and a key renamed there has to be renamed here too.
    static constexpr std::string_view Harvest_Pick = "Harvest_Pick";
    static constexpr std::string_view Harvest_Mow = "Harvest_Mow";
    static constexpr std::string_view Sword_Bash_Vert = "Sword_Bash_Vert";
    static constexpr std::string_view Dagger_Bash_Vert = "Dagger_Bash_Vert";
    static constexpr std::string_view Morningstar_Bash_Vert = "Morningstar_Bash_Vert";
    static constexpr std::string_view Wand_Bash_Vert = "Wand_Bash_Vert";
    static constexpr std::string_view SilverArrow = "SilverArrow";
    static constexpr std::string_view Bullet = "Bullet";
    static constexpr std::string_view Wand_Bullet = "Wand_Bullet";
    // The B_ prefix is part of the key and is not used throughout: Wand_Bullet goes without it, so
    // a key cannot be worked out from a pattern.
    static constexpr std::string_view B_Wand_Expl = "B_Wand_Expl";
    static constexpr std::string_view Sting_HitBox = "Sting_HitBox";
    static constexpr std::string_view B_Dagger_Spiner = "B_Dagger_Spiner";
    static constexpr std::string_view B_NailDrop_HitBox = "B_NailDrop_HitBox";
    static constexpr std::string_view RoundBash_HitBox = "RoundBash_HitBox";
    static constexpr std::string_view B_SwordDrop_HitBox = "B_SwordDrop_HitBox";
    static constexpr std::string_view B_Tentacle_HitBox = "B_Tentacle_HitBox";
    static constexpr std::string_view MorningStarExpl_HitBox = "MorningStarExpl_HitBox";
    static constexpr std::string_view B_Logrolling_HitBox = "B_Logrolling_HitBox";
    static constexpr std::string_view B_CactusTremble = "B_CactusTremble";
    static constexpr std::string_view PiercingArrow = "PiercingArrow";
    // The suffix has no meaning to the lookup. This is a key of its own, and asking for
    // PiercingArrow does not bring this row along.
    static constexpr std::string_view PiercingArrow_Sub = "PiercingArrow_Sub";
    static constexpr std::string_view B_DrillExpl = "B_DrillExpl";
    static constexpr std::string_view B_Bat = "B_Bat";
    static constexpr std::string_view B_Bat_Sub = "B_Bat_Sub";
    static constexpr std::string_view B_BatExpl = "B_BatExpl";
    static constexpr std::string_view B_Skull = "B_Skull";
    static constexpr std::string_view B_Skull_Sub = "B_Skull_Sub";
    static constexpr std::string_view B_SkullExpl = "B_SkullExpl";
    static constexpr std::string_view ShotGun_HitBox = "ShotGun_HitBox";
    static constexpr std::string_view B_DragonBreath_HitBox = "B_DragonBreath_HitBox";
    static constexpr std::string_view B_MagmaBullet = "B_MagmaBullet";
    static constexpr std::string_view BigFireBall = "BigFireBall";
    static constexpr std::string_view FireBallExpl_HitBox = "FireBallExpl_HitBox";
    static constexpr std::string_view B_ElectricField_HitBox = "B_ElectricField_HitBox";
    static constexpr std::string_view B_IcyRoad_HitBox = "B_IcyRoad_HitBox";
    static constexpr std::string_view BasicMelee_HitBox = "BasicMelee_HitBox";
    static constexpr std::string_view B_Slime_Elite_Skill = "B_Slime_Elite_Skill";
    // Nothing here ties this key to the one before it. Within a row, HitBullet and DeadBullet are
    // the columns that lead from one bullet to another.
    static constexpr std::string_view B_Slime_Elite_Skill_Expl = "B_Slime_Elite_Skill_Expl";
    static constexpr std::string_view B_Wood_Elite_Skill = "B_Wood_Elite_Skill";
    static constexpr std::string_view B_Mimic_Elite_Skill = "B_Mimic_Elite_Skill";
    static constexpr std::string_view B_Spider_Boss_Skill = "B_Spider_Boss_Skill";
    static constexpr std::string_view B_Spider_Boss_Skill_Expl = "B_Spider_Boss_Skill_Expl";
    static constexpr std::string_view B_Golem_Elite_Skill = "B_Golem_Elite_Skill";
    static constexpr std::string_view B_Golem_Elite_Skill_HitBox = "B_Golem_Elite_Skill_HitBox";
    static constexpr std::string_view B_Skeleton_Boss_Skill = "B_Skeleton_Boss_Skill";
    // Differs from B_Wood_Elite_Skill only by the 02, and stands for a separate row.
    static constexpr std::string_view B_Wood_Elite02_Skill = "B_Wood_Elite02_Skill";
    static constexpr std::string_view B_Gargoyle_Skill = "B_Gargoyle_Skill";
    static constexpr std::string_view B_Snowman_Boss_Skill = "B_Snowman_Boss_Skill";
    static constexpr std::string_view B_IceSkeleton_Boss_Skill = "B_IceSkeleton_Boss_Skill";
    static constexpr std::string_view B_WolfMan_Elite_Skill = "B_WolfMan_Elite_Skill";
    static constexpr std::string_view B_HellDog_Elite_Skill = "B_HellDog_Elite_Skill";
    static constexpr std::string_view B_PigKing_Boss_Skill = "B_PigKing_Boss_Skill";
    static constexpr std::string_view B_SkullGoblin_Elite_Skill = "B_SkullGoblin_Elite_Skill";
    static constexpr std::string_view B_SkullGoblin_Elite_Skill_Expl = "B_SkullGoblin_Elite_Skill_Expl";
    static constexpr std::string_view B_Devil_Skill = "B_Devil_Skill";
    static constexpr std::string_view B_Chicken_Elite_Skill = "B_Chicken_Elite_Skill";
    static constexpr std::string_view B_Chicken_Elite_Skill_Expl = "B_Chicken_Elite_Skill_Expl";
    static constexpr std::string_view B_Flower_Elite_Skill = "B_Flower_Elite_Skill";
    static constexpr std::string_view B_Flower_Elite_Skill_Expl = "B_Flower_Elite_Skill_Expl";
    static constexpr std::string_view B_Elf_Elite_Skill = "B_Elf_Elite_Skill";
};
// Code that walks the described members sees just the names in this list, so a new column has to
// be added both to the struct and here. The derived enums and the key constants stay out, as they
// are not columns; a new derived enum needs its own line in ParseJson instead.
BOOST_DESCRIBE_STRUCT(BulletData, (Data),
                      (Prefab, PoolCapacity, FireType, TargetCamp, AimingTargetType, AnchorPoint, Speed, LifeTime,
                       ScaleMult, DamageMult, KnockBack, KnockBackJumpAmount, Stun, IsCircularKnockBack, Penetration,
                       IsHoming, IsAttach, IsGround, IsInheriRotation, IsInheriScale, IsBasicAttack, IsHealBullet,
                       Haptic, HitBullet, DeadBullet, StartFx, StartSfx, HitFx, HitSfx))

}  // namespace Quillfen::Statics
