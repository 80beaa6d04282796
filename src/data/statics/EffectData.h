/*
 * Defines the table row for a visual effect and the key constants by which code asks for one. The
 * parser fills the members described at the bottom from cells of the same names, then calls
 * ParseJson for the derived ones. Readers get const pointers into the DataBase table, by id, by
 * key or as a list, so lookups have to come after parsing. The row holds settings only, shared by
 * all who look it up.
 */
#pragma once

#include "battle/E_AnchorPoint.h"
#include "data/E_PoolType.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_AnchorPoint;
using Zentoria::Common::E_PoolType;

/// A pooled visual effect.
struct EffectData : Data {
    /// Null, with an error line, when there is no such row.
    static const EffectData* Get(int id) { return DataBase::Require<EffectData>(id); }
    // Searches the key index, for instance with Hit_Dagger. A miss still returns null after the
    // error line, so the caller has to test the result.
    static const EffectData* Get(std::string_view key) { return DataBase::Require<EffectData>(key); }
    // Walks the id index, so a row with a key but no positive id is found by key and yet is absent
    // here. The vector is built anew on each call.
    static std::vector<const EffectData*> GetAllData() { return DataBase::GetValuesToList<EffectData>(); }

    // Called when the row is already in the indexes. Changes made here show through the indexed
    // pointer, but id and key must stay as they are, since the indexes were filled from them.
    void ParseJson() override;

    std::string Prefab;  ///< Below "ArcadeWorld/Effect/".
    int AnchorPoint = 0;
    int PoolType = 0;
    int PoolCapacity = 0;
    float LifeTime = 0;  ///< Seconds.
    float ScaleMult = 0;
    float RandOffsetXZ = 0;
    float RandOffsetY = 0;
    bool IsAttach = false;
    // The spelling is the column's as well: renaming the member means renaming it in the describe
    // list and in the table.
    bool IsInheriRotation = false;
    bool IsInheriScale = false;

    // Derived from the columns.
    E_AnchorPoint AnchorPoint_Enum{};
    // Holds the zero value until ParseJson has run, and is not in the describe list because it
    // comes from PoolType, not from a cell of its own.
    E_PoolType PoolType_Enum{};

    // The keys of the rows.
    static constexpr std::string_view GrassSlice = "GrassSlice";
    // A constant must match its row's key letter for letter. The compiler checks the constant's
    // name but not that a row bears its text, so a key changed in the table alone shows up as a
    // null at lookup.
    static constexpr std::string_view StonePick = "StonePick";
    static constexpr std::string_view WoodChop_S1 = "WoodChop_S1";
    static constexpr std::string_view WoodChop_S2 = "WoodChop_S2";
    static constexpr std::string_view FX_Heal = "FX_Heal";
    static constexpr std::string_view FX_ReturnPortal_Start = "FX_ReturnPortal_Start";
    static constexpr std::string_view FX_ReturnPortal_End = "FX_ReturnPortal_End";
    static constexpr std::string_view FX_SwordSlash = "FX_SwordSlash";
    static constexpr std::string_view FX_DaggerSlash = "FX_DaggerSlash";
    static constexpr std::string_view FX_Bash_Morningstar = "FX_Bash_Morningstar";
    static constexpr std::string_view FX_ShotGun_Fire = "FX_ShotGun_Fire";
    static constexpr std::string_view FX_ChainLightning = "FX_ChainLightning";
    static constexpr std::string_view Hit_GreatSword = "Hit_GreatSword";
    static constexpr std::string_view Hit_Dagger = "Hit_Dagger";
    // A row of its own: a lookup takes the whole key, so Hit_Dagger never leads here.
    static constexpr std::string_view Hit_Dagger_2 = "Hit_Dagger_2";
    static constexpr std::string_view Hit_Mace = "Hit_Mace";
    static constexpr std::string_view Hit_Wand = "Hit_Wand";
    static constexpr std::string_view Hit_Gun = "Hit_Gun";
    static constexpr std::string_view Hit_Gun_Fire = "Hit_Gun_Fire";
    static constexpr std::string_view Hit_Bow = "Hit_Bow";
    static constexpr std::string_view Hit_BasicBlood = "Hit_BasicBlood";
    static constexpr std::string_view FX_Hit_Slash = "FX_Hit_Slash";
    static constexpr std::string_view FX_Shotgun_Hit = "FX_Shotgun_Hit";
    static constexpr std::string_view FX_Gun_Fire = "FX_Gun_Fire";
    static constexpr std::string_view FX_Bow_Fire = "FX_Bow_Fire";
    static constexpr std::string_view FX_Wand_Expl = "FX_Wand_Expl";
    static constexpr std::string_view FX_Stings = "FX_Stings";
    static constexpr std::string_view FX_NailDrop = "FX_NailDrop";
    static constexpr std::string_view FX_RoundBash = "FX_RoundBash";
    static constexpr std::string_view FX_SwordDrop = "FX_SwordDrop";
    static constexpr std::string_view FX_Tentacle = "FX_Tentacle";
    static constexpr std::string_view FX_MorningStarExpl = "FX_MorningStarExpl";
    static constexpr std::string_view FX_Logrolling = "FX_Logrolling";
    static constexpr std::string_view FX_CactusTremble = "FX_CactusTremble";
    static constexpr std::string_view FX_DrillExpl = "FX_DrillExpl";
    static constexpr std::string_view FX_BatExpl = "FX_BatExpl";
    static constexpr std::string_view FX_SkullExpl = "FX_SkullExpl";
    static constexpr std::string_view FX_ShotGun = "FX_ShotGun";
    static constexpr std::string_view FX_DragonBreath = "FX_DragonBreath";
    static constexpr std::string_view FX_BigFireBallExpl = "FX_BigFireBallExpl";
    static constexpr std::string_view FX_ElectricField = "FX_ElectricField";
    static constexpr std::string_view FX_IcyRoad = "FX_IcyRoad";
    static constexpr std::string_view FX_Dead = "FX_Dead";
    static constexpr std::string_view FX_WarningCircle = "FX_WarningCircle";
    static constexpr std::string_view FX_Slime_Elite_Skill_Muzzle = "FX_Slime_Elite_Skill_Muzzle";
    static constexpr std::string_view FX_Slime_Elite_Skill_Hit = "FX_Slime_Elite_Skill_Hit";
    static constexpr std::string_view FX_Wood_Elite_Skill = "FX_Wood_Elite_Skill";
    static constexpr std::string_view FX_Mimic_Elite_Skill = "FX_Mimic_Elite_Skill";
    static constexpr std::string_view FX_Spider_Boss_Skill_Hit = "FX_Spider_Boss_Skill_Hit";
    static constexpr std::string_view FX_Golem_Elite_Skill = "FX_Golem_Elite_Skill";
    static constexpr std::string_view FX_Skeleton_Boss_Skill = "FX_Skeleton_Boss_Skill";
    static constexpr std::string_view FX_Wood_Elite_02_Skill = "FX_Wood_Elite_02_Skill";
    static constexpr std::string_view FX_Gargoyle_Skill = "FX_Gargoyle_Skill";
    static constexpr std::string_view FX_SnowMan_Skill_Hit = "FX_SnowMan_Skill_Hit";
    static constexpr std::string_view FX_IceSkeleton_Boss_Skill = "FX_IceSkeleton_Boss_Skill";
    static constexpr std::string_view FX_WolfMan_Elite_Skill = "FX_WolfMan_Elite_Skill";
    static constexpr std::string_view FX_HellDog_Elite_Skill = "FX_HellDog_Elite_Skill";
    static constexpr std::string_view FX_PigKing_Boss_Skill = "FX_PigKing_Boss_Skill";
    static constexpr std::string_view FX_SkullGoblin_Elite_Skill_Hit = "FX_SkullGoblin_Elite_Skill_Hit";
    static constexpr std::string_view FX_Devil_Skill = "FX_Devil_Skill";
    static constexpr std::string_view FX_Chicken_Elite_Skill_Hit = "FX_Chicken_Elite_Skill_Hit";
    static constexpr std::string_view FX_Flower_Elite_Skill_Hit = "FX_Flower_Elite_Skill_Hit";
    static constexpr std::string_view FX_Elf_Elite_Skill = "FX_Elf_Elite_Skill";
};
// Naming Data as the base brings in id and key through its own description. A new column needs
// both a member above and an entry here.
BOOST_DESCRIBE_STRUCT(EffectData, (Data),
                      (Prefab, AnchorPoint, PoolType, PoolCapacity, LifeTime, ScaleMult, RandOffsetXZ, RandOffsetY,
                       IsAttach, IsInheriRotation, IsInheriScale))

}  // namespace Quillfen::Statics
