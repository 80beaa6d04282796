/*
 * Fills the shared configuration object with curves, colours, frames and icons, and registers its
 * maker under the object's resource path. The rarity and category tables are copied into lists in
 * table order, so the position of a row is the enum value by which it is found. A new enum value
 * therefore needs its row at the matching place.
 */
#include "content/ConfigData.h"

#include <array>

#include "content/kit/Palette.h"
#include "content/kit/ui/Icons.h"
#include "content/kit/ui/Skin.h"
#include "data/statics/EffectData.h"
#include "engine/core/Resources.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::Content {

namespace {

struct RarityLook {
    std::uint32_t color;
    std::string_view ornament;  ///< Around the cards of the three highest.
};

/// By the value of `E_Rarity`.
constexpr auto Rarities = std::to_array<RarityLook>({
    {0x7d86a3},                     // None
    {0xb9c2d3},                     // Common
    {0x6be05a},                     // Superior
    {0x4aa3ff},                     // Magic
    {0xb67cff},                     // Rare
    {0xffd23f},                     // Unique
    {0xff8a2b, "frame_legendary"},  // Legendary
    {0xf0484f, "frame_ancient"},    // Ancient
    {0x3ff0d8, "frame_epic"},       // Epic
});

/// By the value of `E_WeaponCategory`.
constexpr auto CategoryIcons =
    std::to_array<std::string_view>({"question", "dagger", "sword", "morning_star", "crossbow", "pistol", "wand"});

std::shared_ptr<SO_ConfigData> MakeConfigData() {
    auto config = std::make_shared<SO_ConfigData>();
    config->BGM = Resources::Load<AudioClip>("Sound/BGM/Main");

    // Chained assignments give several features the same curve; to change one alone, take its
    // field out of the chain.
    config->Airborne_MoveCurve = config->ItemPopOutRotCurve = Curve::EaseOut();
    config->Airborne_JumpCurve = config->BowShot_JumpCurve = config->ItemPopOutYCurve = Curve::Arc();
    config->BowShot_MoveCurve = Curve::Linear();
    config->HPBar_MinusCurve = Curve::EaseIn();

    config->Player_HitFx_Key = EffectData::Hit_BasicBlood;
    config->Enemy_Hit_Material_Color = Color::White().Shaded(0.8f);

    // Each row adds one entry to all four lists, which keeps their indices equal. Legendary, at
    // index 6, finds its colour, dark colour, frame and badge there.
    for (const RarityLook& look : Rarities) {
        const Color color = Color::Hex(look.color);
        config->Color_Rarity.push_back(color);
        config->Color_Rarity_Dark.push_back(Math::Lerp(color, kit::palette::Ink, 0.5f));
        // Rows without an ornament still add the plain card, or the later frames would move down.
        config->UIFrame_Rarity.push_back(look.ornament.empty() ? kit::skin::Card() : kit::IconSprite(look.ornament));
        config->UIIcon_Rarity.push_back(kit::skin::Badge(color));
    }
    for (const std::string_view icon : CategoryIcons) {
        config->WeaponCategoryIcon.push_back(kit::IconSprite(icon));
    }
    // Four entries that share one icon.
    config->UIIcon_PowerStones.assign(4, kit::IconSprite("gem"));
    return config;
}

}  // namespace

void RegisterConfigData() {
    Resources::Register<SO_ConfigData>(SO_ConfigData::ORIGIN_PATH, MakeConfigData);
}

}  // namespace Zentoria::Content
