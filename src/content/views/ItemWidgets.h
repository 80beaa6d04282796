#pragma once

#include "content/kit/ui/Ui.h"
#include "runtime/widgets/CostForm.h"
#include "runtime/widgets/InfoPanel.h"
#include "runtime/widgets/ItemForm.h"

/// The widgets that show items the same way on every screen. Each maker builds on a node that the caller has placed,
/// or on the root of a template: `kit::AsItemForm(kit::Area(grid).Size(kit::side::Card))`.
namespace Zentoria::Content::kit {

/// Fills its parent, as the bottom of a card.
Element<UIFrag_RarityFrame> RarityFrame(Node& card);
Element<UIFrag_ItemIcon> ItemIcon(Node& card);
/// In the card's lower right corner.
Element<UIFrag_Count> ItemCount(Node& card);
/// In the card's lower left corner.
Element<UIFrag_Level> ItemLevel(Node& card);
/// A tick in the card's upper left corner.
Element<UIFrag_EquipIcon> EquipMark(Node& card);

/// Two faces for a button, of which its view shows one: for when the price can be paid, and for when it cannot.
std::pair<Ref<Image>, Ref<Image>> AffordableFrames(Node& button, Tone tone = Tone::Positive);
/// The guide arrow's picture, which bobs above the piece's position and points down at it.
Element<> BobbingArrow(Node& parent);

Element<ItemForm> AsItemForm(Node& node);
Element<CostForm> AsCostForm(Node& node);
Element<InfoPanel> AsInfoPanel(Node& node);

}  // namespace Zentoria::Content::kit
