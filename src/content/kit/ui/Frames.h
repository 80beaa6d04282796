#pragma once

#include "content/kit/ui/Element.h"
#include "engine/ui/Button.h"

namespace Zentoria::Content::kit {

// Panels fill a column and need a size elsewhere. To line up what is on one:
// `Panel(parent).AsRow().Pad(PanelPadding).HugHeight()`.

/// Leaves room for a panel's outline and lip.
inline constexpr Padding PanelPadding{20.0f, 24.0f, 20.0f, 18.0f};

/// Raised and cream.
Element<Image> Panel(Node& parent);
Element<Image> Panel(Node& parent, Tone tone);
/// Sunk into the panel that it is on, to group things or to hold a list.
Element<Image> Well(Node& parent);
/// Flat, dark and a little transparent, behind text over the world or over a locked card.
Element<Image> Shade(Node& parent);
/// A thin line across a column.
Element<Image> Divider(Node& parent);
/// A banner. Part: "Title".
Element<Image> Ribbon(Node& parent, std::string_view title, Tone tone = Tone::Primary);
/// A cream panel that hugs a column of content and points down. Part: "Tail".
Element<Image> Bubble(Node& parent);

/// The frame of an item. Its colour is the image's, so a view can tint it by rarity.
Element<Image> Card(Node& parent, Tone tone = Tone::Neutral, float size = side::Card);
/// An empty place for a card, with a faint icon if one is named.
Element<Image> Slot(Node& parent, std::string_view icon = {}, float size = side::Card);
/// A bright edge around its parent, to mark it as chosen.
Element<Image> Highlight(Node& parent, Tone tone = Tone::Gold);

/// Darkens and blocks all of its parent. Name it "BTN_..." to hear of the taps on it.
Element<Engine::Button> Dimmer(Node& parent, std::string_view name = "Dimmer");
/// Has the piece spring up whenever it appears, by activation or by a canvas group above it.
void PopIn(Node& piece);

struct Window {
    Element<Engine::Button> dimmer;  ///< All of the screen behind the frame.
    Element<> frame;
    Element<Text> title;
    Element<Engine::Button> close;  ///< Named "BTN_Close". Hide it where the view has none.
    Element<> content;              ///< A column.
    Element<> footer;               ///< A row, for buttons.
};

/// Makes `root` cover its parent and puts a popup on it, as tall as its content.
Window Popup(Node& root, std::string_view title, Tone tone = Tone::Primary);
/// The same for an opaque, dark screen with a header. Its content is as wide as the narrowest screen and as tall as
/// there is room, so one of its children should be `Tall`.
Window FullScreen(Node& root, std::string_view title, Tone tone = Tone::Primary);

}  // namespace Zentoria::Content::kit
