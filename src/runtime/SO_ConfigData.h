#pragma once

#include <string>
#include <vector>

#include "Zentoria.h"
#include "data/E_Rarity.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "gear/E_WeaponCategory.h"

namespace Zentoria::Common {

/// The look and feel that many features share: music, motion curves, colours and frames. Curves run over 0..1.
class SO_ConfigData {
public:
    static constexpr std::string_view ORIGIN_PATH = "ScriptableObjects/ConfigData";

    /// When the asset is missing, that is an error line and the defaults below apply.
    static const SO_ConfigData& Instance();
    static void LoadData();

    /// `Color_RedError`, with an error line, for a rarity that does not exist.
    Color GetColorByRarity(E_Rarity rarity, bool isDark = false) const;
    /// Null, with an error line, for a category without an icon.
    SpritePtr GetWeaponCategoryIcon(E_WeaponCategory category) const;
    Color PriceColor(bool affordable) const { return affordable ? Color_White : Color_RedError; }

    AudioClipPtr BGM;
    float GlobalCoolTime_PassiveSkill = 1.0f;  ///< Seconds.

    Curve Airborne_JumpCurve;
    Curve Airborne_MoveCurve;
    Curve BowShot_MoveCurve;
    Curve BowShot_JumpCurve;
    Curve HPBar_MinusCurve;

    Color MonsterBall_AbsorveEmissionColor;
    Curve MonsterBall_AbsorveMoveCurve;
    Curve MonsterBall_AbsorveYCurve;

    std::string Player_HitFx_Key;
    Color Enemy_Hit_Material_Color;
    Color Enemy_Hit_OutLine_Color;
    float Enemy_Hit_FX_DurationTime = 0.05f;  ///< Seconds.
    Color Enemy_Dead_Material_Color;

    Curve ItemPopOutYCurve;
    Curve ItemPopOutRotCurve;

    // Indexed by the value of the rarity, the stone or the category.
    std::vector<SpritePtr> UIFrame_Rarity;
    std::vector<SpritePtr> UIIcon_Rarity;
    std::vector<SpritePtr> UIIcon_PowerStones;
    std::vector<SpritePtr> WeaponCategoryIcon;
    std::vector<Color> Color_Rarity;
    std::vector<Color> Color_Rarity_Dark;

    Color Color_Gold = Color::Hex(0xffde01);
    Color Color_Gem = Color::Hex(0xf131ed);
    Color Color_RedError = Color::Hex(0xe51b1b);
    Color Color_OrangeDecreased = Color::Hex(0xff5c19);
    Color Color_OrangeWarning = Color::Hex(0xffb800);
    Color Color_YellowCritical = Color::Hex(0xfff500);
    Color Color_YellowWarning = Color::Hex(0xffdc00);
    Color Color_DarkRedWarning = Color::Hex(0xaa0006);
    Color Color_GreenSafe = Color::Hex(0x32ff00);
    Color Color_GrayUnable = Color::Hex(0x878787);
    Color Color_White = Color::Hex(0xffffff);
    Color Color_Contents = Color::Hex(0xe7e7e7);
    Color Color_GreenEmphasis = Color::Hex(0x80ff69);
    Color Color_SummonHitBlue = Color::Hex(0x54eff5);
    Color Color_PlayerHitRed = Color::Hex(0xf56565);
    Color Color_RedHard = Color::Hex(0xe51b1b);
    Color Color_PinkNotGood = Color::Hex(0xf77b7b);
    Color Color_GreenHomePlace = Color::Hex(0x4eff23);
    Color Color_GreenBuildingUpgrade = Color::Hex(0x97e24b);

private:
    static inline std::shared_ptr<const SO_ConfigData> _instance;
};

}  // namespace Zentoria::Common
