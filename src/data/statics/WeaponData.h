#pragma once

#include "battle/E_WeaponMoveType.h"
#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"
#include "gear/E_WeaponCategory.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_WeaponMoveType;
using Zentoria::Common::E_Rarity;
using Zentoria::ForWeapon::E_WeaponCategory;

/// A kind of weapon.
struct WeaponData : Data {
    /// Null, silently, when there is no such row.
    static const WeaponData* Get(int id) { return DataBase::Get<WeaponData>(id); }
    static std::vector<const WeaponData*> GetAllData() { return DataBase::GetValuesToList<WeaponData>(); }

    void ParseJson() override;

    std::string Name;
    int Rarity = 0;
    int MoveType = 0;
    int Category = 0;
    std::string Prefab;          ///< Below "Weapon/WeaponObjects/".
    std::string Prefab_AltHand;  ///< Empty for a one-handed weapon.
    std::string IconSprite;
    bool IsRanged = false;
    float AtkRange = 0;        ///< The radius of the ring that finds its targets.
    float AtkSpeed = 0;        ///< Basic attacks a second.
    float SplashAtkCount = 0;  ///< The hits that one attack's damage is spread over.
    int SkillID_BA = 0;        ///< The basic attack.
    int SkillID_PSV = 0;       ///< The skill that fires by itself; 1 for none.
    std::string FireBullet;    ///< Keys, separated by commas.
    std::string FireFX;        ///< Keys, separated by commas.
    std::string FireSFX;       ///< Keys, separated by commas.
    std::string HitFX;
    std::string StartFX;
    int LevelUpBonusGroup = 0;
    int UpgradeGroup = 0;

    // Derived from the columns.
    E_Rarity Rarity_Enum{};
    E_WeaponMoveType MoveType_Enum{};
    E_WeaponCategory Category_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponData, (Data),
                      (Name, Rarity, MoveType, Category, Prefab, Prefab_AltHand, IconSprite, IsRanged, AtkRange,
                       AtkSpeed, SplashAtkCount, SkillID_BA, SkillID_PSV, FireBullet, FireFX, FireSFX, HitFX, StartFX,
                       LevelUpBonusGroup, UpgradeGroup))

}  // namespace Quillfen::Statics
