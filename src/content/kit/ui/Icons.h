#pragma once

#include "content/kit/ui/Element.h"

namespace Zentoria::Content::kit {

/// Registers every assets/icons/NAME.svg as the sprite "Icons/NAME". An icon is drawn on a 64 x 64 grid, with the
/// outline colour stroked 4 wide around flat fills and one highlight; copy a neighbour to start a new one.
void RegisterIcons();
/// Offers such an icon under a path that the game asks for: `RegisterIconAs("Quest/Icon/Kill", "skull")`.
void RegisterIconAs(std::string_view path, std::string_view icon);

/// A bare name is one of assets/icons and anything with a slash is a sprite's path. An empty name gives a blank
/// sprite; so does an unknown one, with an error.
SpritePtr IconSprite(std::string_view icon);

/// Keeps its proportions. Leave the name out for a picture that the view sets.
Element<Image> Icon(Node& parent, std::string_view icon = {}, float size = side::Normal);
/// Any sprite at its own size, sliced when it has borders.
Element<Image> Picture(Node& parent, SpritePtr sprite, Color tint = palette::White);

/// A soft light, and slowly turning rays, to put behind a reward: add them before it.
Element<Image> Halo(Node& parent, float size, Tone tone = Tone::Gold);
Element<Image> Sunburst(Node& parent, float size, Tone tone = Tone::Gold);

/// Makes the piece swell and shrink for ever, to draw the eye.
void Pulse(Node& piece, float largest = 1.14f);

}  // namespace Zentoria::Content::kit
