/*
 * Turns rarities, skills and prices into the sprites and strings that weapon screens show. The
 * functions keep no state; icons and price colours come from the shared config.
 */
#include "gear/forms/WeaponLabels.h"

#include "data/statics/SkillData.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/math/ColorExtensions.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::ForWeapon::WeaponLabels {

void ShowRarity(Image& badge, E_Rarity rarity) {
    // The rarity's number is the index into the icon list, so the list must follow the enum's
    // order. The badge also needs a Text among its children.
    badge.SetSprite(SO_ConfigData::Instance().UIIcon_Rarity.at(Enum::ToInt(rarity)));
    badge.GetNode().GetInChildren<Text>()->SetText(Enum::Name(rarity));
}

bool IsRealSkill(const SkillData* skill) {
    return skill != nullptr && skill->id != Enum::ToInt(E_SkillKeyType::SK_None);
}

std::string DescriptionOf(const SkillData& skill) {
    // The multiplier becomes a percentage first: 1.5 is handed to the formatter as 150.
    return Strings::Replace(skill.Desc, "{damagepercent}",
                            Exrensions::SetFormat(skill.TotalDPSMult * 100.0f, TextFormatType::Percent_F1));
}

std::string ColoredByMeans(std::string_view text, bool hasEnough) {
    const Color color = SO_ConfigData::Instance().PriceColor(hasEnough);
    // The tag is closed right after the text, so anything appended keeps its own colour.
    return fmt::format("<color=#{}>{}</color>", ColorExtensions::ToHexRGB(color), text);
}

}  // namespace Zentoria::ForWeapon::WeaponLabels
