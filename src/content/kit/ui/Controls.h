#pragma once

#include "content/kit/ui/Element.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

// Every toggle, and every button whose name starts with "BTN_", reports to the nearest view above it with no wiring,
// through `OnToggleEvent` or `OnButtonEvent`. Call `Listen` only for another view, or that one hears it twice.
namespace Zentoria::Content::kit {

/// Parts: "Caption", and "Face", the row that holds it and takes any further content.
Element<Engine::Button> Button(Node& parent, std::string_view name, std::string_view caption,
                               Tone tone = Tone::Primary);
/// An icon before the caption. Parts: "Icon", "Caption".
Element<Engine::Button> IconButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone = Tone::Primary);
/// A caption, unless it is empty, over a currency's icon and an amount. Parts: "Caption", "Cost" (the row), "Icon",
/// "Price".
Element<Engine::Button> PriceButton(Node& parent, std::string_view name, std::string_view caption,
                                    std::string_view icon = {}, Tone tone = Tone::Positive);
/// A square with a large icon and a caption on its lower edge. Parts: "Icon", "Caption".
Element<Engine::Button> MenuButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone = Tone::Primary);
/// Part: "Icon". However small it looks, it takes a finger.
Element<Engine::Button> RoundButton(Node& parent, std::string_view name, std::string_view icon,
                                    Tone tone = Tone::Primary, float size = side::Touch);
Element<Engine::Button> CloseButton(Node& parent, std::string_view name = "BTN_Close");
/// An invisible button that covers its parent.
Element<Engine::Button> TapArea(Node& parent, std::string_view name);
/// Makes a card, a panel or any other piece a button that bounces.
Element<Engine::Button> MakeButton(Node& piece, std::string_view name);

/// A box to tick, before a caption. Part: "Caption".
Element<Toggle> Checkbox(Node& parent, std::string_view name, std::string_view caption);
/// A button that stays lit while it is on. Parts: "Caption", "On".
Element<Toggle> Tab(Node& parent, std::string_view name, std::string_view caption, Tone tone = Tone::Primary);

/// Parts: "Value", "Placeholder".
Element<InputField> Field(Node& parent, std::string_view name, std::string_view placeholder = {});
/// Part: "Caption".
Element<Dropdown> Chooser(Node& parent, std::string_view name);

}  // namespace Zentoria::Content::kit
