/*
 * Gives each sound effect a constant, so that code names a clip through a checked identifier
 * instead of a loose string. The row type adds no columns of its own to Data, so the key carries
 * all the information that is specific to a sound. Since the key is also the clip's name, the
 * constant's text, the table row and the clip have to be renamed together.
 */
#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A sound effect: the key names a clip below "Sound/SFX/".
struct SoundData : Data {
    // The keys of the rows.
    static constexpr std::string_view Foley_FootStep1 = "Foley_FootStep1";
    // The numbered keys are separate clips. Nothing in the row groups them, so code that varies a
    // sound has to choose among the constants itself.
    static constexpr std::string_view Foley_FootStep2 = "Foley_FootStep2";
    static constexpr std::string_view Foley_FootStep3 = "Foley_FootStep3";
    static constexpr std::string_view AbsorbItem = "AbsorbItem";
    static constexpr std::string_view ItemGet = "ItemGet";
    static constexpr std::string_view Heal_0 = "Heal_0";
    static constexpr std::string_view UI_ClearCargo = "UI_ClearCargo";
    static constexpr std::string_view CaptureStart = "CaptureStart";
    static constexpr std::string_view CaptureContinue = "CaptureContinue";
    static constexpr std::string_view CaptureSuccess = "CaptureSuccess";
    static constexpr std::string_view LevelUp = "LevelUp";
    static constexpr std::string_view Hit_Player = "Hit_Player";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view AreaOpened = "AreaOpened";
    static constexpr std::string_view PortalOpen = "PortalOpen";
    static constexpr std::string_view Hit_Final = "Hit_Final";
    // The number of variants differs by weapon: three for BA_Dagger and BA_Sword, two for BA_Gun,
    // and a single unnumbered key for BA_CrossBow. A shared upper bound of 3 would ask for a
    // BA_Gun3 that has no constant.
    static constexpr std::string_view BA_Dagger1 = "BA_Dagger1";
    static constexpr std::string_view BA_Dagger2 = "BA_Dagger2";
    static constexpr std::string_view BA_Dagger3 = "BA_Dagger3";
    static constexpr std::string_view BA_Sword1 = "BA_Sword1";
    static constexpr std::string_view BA_Sword2 = "BA_Sword2";
    static constexpr std::string_view BA_Sword3 = "BA_Sword3";
    // The text is the key exactly as spelled, double s included. Changing it here alone would
    // break the match with the clip.
    static constexpr std::string_view BA_MorningSstar = "BA_MorningSstar";
    static constexpr std::string_view BA_Bow1 = "BA_Bow1";
    static constexpr std::string_view BA_Bow2 = "BA_Bow2";
    static constexpr std::string_view BA_Bow3 = "BA_Bow3";
    // Stands outside the numbered run, so a choice from BA_Bow1 to BA_Bow3 never picks it.
    static constexpr std::string_view BA_Bow_Alt = "BA_Bow_Alt";
    static constexpr std::string_view BA_CrossBow = "BA_CrossBow";
    static constexpr std::string_view BA_Gun1 = "BA_Gun1";
    static constexpr std::string_view BA_Gun2 = "BA_Gun2";
    static constexpr std::string_view BA_MagicWand = "BA_MagicWand";
    // The plain key exists beside Hit_Sword1 to Hit_Sword3, which makes four keys. Appending 1 to
    // 3 to this text reaches only the other three.
    static constexpr std::string_view Hit_Sword = "Hit_Sword";
    static constexpr std::string_view Hit_Sword1 = "Hit_Sword1";
    static constexpr std::string_view Hit_Sword2 = "Hit_Sword2";
    static constexpr std::string_view Hit_Sword3 = "Hit_Sword3";
    static constexpr std::string_view ArrowFly1 = "ArrowFly1";
    static constexpr std::string_view ArrowFly2 = "ArrowFly2";
    static constexpr std::string_view ArrowFly3 = "ArrowFly3";
    static constexpr std::string_view Hit_Arrow = "Hit_Arrow";
    // Written with a small b, unlike BA_CrossBow. Putting "Hit_" before the attack's key would
    // therefore give a different string, so use the constant.
    static constexpr std::string_view Hit_BA_Crossbow = "Hit_BA_Crossbow";
    static constexpr std::string_view UI_Open = "UI_Open";
    static constexpr std::string_view UI_Close = "UI_Close";
    static constexpr std::string_view UI_Click_Switch = "UI_Click_Switch";
    static constexpr std::string_view UI_ThrowAndGet = "UI_ThrowAndGet";
    static constexpr std::string_view UI_Weapons = "UI_Weapons";
    static constexpr std::string_view UI_Equip = "UI_Equip";
    static constexpr std::string_view UI_UnEquip = "UI_UnEquip";
    static constexpr std::string_view UI_Page = "UI_Page";
    static constexpr std::string_view UI_Craft = "UI_Craft";
    static constexpr std::string_view UI_Craft_Proc = "UI_Craft_Proc";
    static constexpr std::string_view UI_GachaGet = "UI_GachaGet";
    static constexpr std::string_view UI_GachaGet_Good = "UI_GachaGet_Good";
    static constexpr std::string_view UI_LevelUp = "UI_LevelUp";
    static constexpr std::string_view UI_Purchase = "UI_Purchase";
    static constexpr std::string_view UI_Costume = "UI_Costume";
    static constexpr std::string_view UI_Done = "UI_Done";
    // Three numbered variants, with CoinGet_Many as a fourth key that counting does not reach.
    static constexpr std::string_view CoinGet1 = "CoinGet1";
    static constexpr std::string_view CoinGet2 = "CoinGet2";
    static constexpr std::string_view CoinGet3 = "CoinGet3";
    static constexpr std::string_view CoinGet_Many = "CoinGet_Many";
    static constexpr std::string_view UI_Close_Paper = "UI_Close_Paper";
    static constexpr std::string_view Success = "Success";
    static constexpr std::string_view BuiltComplete = "BuiltComplete";
    static constexpr std::string_view VictoryApplause = "VictoryApplause";
    static constexpr std::string_view ItemGet_Epic = "ItemGet_Epic";
    static constexpr std::string_view Punch = "Punch";
    static constexpr std::string_view Stings = "Stings";
    static constexpr std::string_view NailDrop = "NailDrop";
    static constexpr std::string_view Boomerang = "Boomerang";
    static constexpr std::string_view HeavyBash = "HeavyBash";
    static constexpr std::string_view Liquid_Expl = "Liquid_Expl";
    static constexpr std::string_view Whip_Small = "Whip_Small";
    static constexpr std::string_view HolySpell = "HolySpell";
    // A key of its own beside EarthPunch. Compare whole keys, since a test on the beginning of the
    // text would match both.
    static constexpr std::string_view EarthPunch_Triple = "EarthPunch_Triple";
    // Sound keys cannot be derived from skill keys by dropping "SK_". That works for
    // SK_CactusTremble, but SK_Logrolling would give "Logrolling", which is not this key.
    static constexpr std::string_view LogRoll = "LogRoll";
    static constexpr std::string_view CactusTremble = "CactusTremble";
    static constexpr std::string_view ArrowFly_Fast = "ArrowFly_Fast";
    static constexpr std::string_view Expl_Grenade = "Expl_Grenade";
    static constexpr std::string_view Expl_Dark = "Expl_Dark";
    static constexpr std::string_view PistolSound = "PistolSound";
    static constexpr std::string_view Fire_Throw = "Fire_Throw";
    static constexpr std::string_view Fire_Expl = "Fire_Expl";
    // Numbered although there is no second one in the list, so the 1 must be kept when naming it.
    static constexpr std::string_view IceSpell1 = "IceSpell1";
    static constexpr std::string_view ElectricField = "ElectricField";
    static constexpr std::string_view Bite_Chest = "Bite_Chest";
    static constexpr std::string_view SpiderBite = "SpiderBite";
    static constexpr std::string_view Hit_Liquid = "Hit_Liquid";
    static constexpr std::string_view EarthPunch = "EarthPunch";
    static constexpr std::string_view HeavyJump = "HeavyJump";
    static constexpr std::string_view BodyPress = "BodyPress";
    static constexpr std::string_view Tornado_Heavy = "Tornado_Heavy";
    static constexpr std::string_view Tornado_Small = "Tornado_Small";
};
// The empty list is deliberate in effect: it registers the type and its base with Boost.Describe,
// so the members described for Data can still be reached through it. A column added to the struct
// would have to be named here.
BOOST_DESCRIBE_STRUCT(SoundData, (Data), ())

}  // namespace Quillfen::Statics
