#pragma once

#include "content/views/ItemWidgets.h"
#include "engine/animation/AnimationClip.h"
#include "gear/forms/SlotFormBase.h"
#include "gear/forms/WeaponDetailForm.h"
#include "gear/forms/WeaponSkillForm.h"

/// The pieces that the weapon screens share.
namespace Zentoria::Content::kit {

inline constexpr float BonusLineHeight = 32.0f;

Element<WeaponForm> WeaponCard(Node& parent, float size = side::Card);
/// For `WeaponLabels::ShowRarity`.
Element<Image> RarityBadge(Node& parent, Vec2 size = {150.0f, 36.0f}, float fontSize = font::Small);
/// With a name it is a button that explains the skill.
Element<WeaponSkillForm> SkillIcon(Node& parent, float size, std::string_view buttonName = {});
/// Adds the lines to a column.
WeaponBonusOptionForm::List BonusLines(Node& column);
/// A column. Parts: "Facts", the column beside the card, and "Name", its first line.
Element<WeaponDetailForm> WeaponSummary(Node& parent);

/// Builds all that a slot form's base needs on the form's own node, which has its size. Add what else shakes with the
/// card under `GO_IconFrame`.
void AssembleSlot(SlotFormBase& slot, int index, std::string_view buttonPrefix);
/// The tag that marks slot 0, to be placed by the screen. It shakes with the card.
Element<Image> MainTag(SlotFormBase& slot);
/// A small button for an action of second rank. Parts: "Icon", "Caption".
Element<Engine::Button> ToolButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone);

// Effects. Each is hidden, and plays whenever it is activated.

/// Lights up its parent.
Element<> Flash(Node& parent);
/// A ring and stars that fly from its parent's middle.
Element<> Burst(Node& parent, float radius, Color color, int stars = 10);
/// The light behind a new weapon, the grander the rarer: one for each value of `E_Rarity`.
std::vector<Ref<Node>> RarityAuras(Node& parent);

}  // namespace Zentoria::Content::kit
