#pragma once

#include <string>

#include "Zentoria.h"
#include "data/E_Rarity.h"

namespace Engine {
class Image;
}
namespace Quillfen::Statics {
struct SkillData;
}

/// What several weapon screens say in the same way.
namespace Zentoria::ForWeapon::WeaponLabels {

/// Gives the badge the rarity's sprite, and the text on it the rarity's name.
void ShowRarity(Image& badge, E_Rarity rarity);
/// False for the row that stands for "no skill", and for null.
bool IsRealSkill(const SkillData* skill);
/// With its damage filled in.
std::string DescriptionOf(const SkillData& skill);
/// Markup in white, or in red when the player is short.
std::string ColoredByMeans(std::string_view text, bool hasEnough);

}  // namespace Zentoria::ForWeapon::WeaponLabels
