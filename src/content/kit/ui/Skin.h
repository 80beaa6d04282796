#pragma once

#include "content/kit/ui/Style.h"
#include "engine/render/Sprite.h"

/// The sprites that the kit's pieces are cut from. Each is made once. Those without a colour are white, to be tinted.
namespace Zentoria::Content::kit::skin {

/// The height of the darker edge below a raised face.
inline constexpr float Lip = 8.0f;
inline constexpr float Outline = 4.0f;

// Sliced

/// Raised and glossy, for buttons.
SpritePtr Chunk(Color color);
/// Raised and matt, for panels.
SpritePtr Sheet(Color color);
/// Sunk into a panel.
SpritePtr Well(Color color);
/// A banner with folded tails; only its width may change.
SpritePtr Ribbon(Color color);
/// A capsule with the dark outline.
SpritePtr Badge(Color color);
/// A dark, slightly clear capsule with a rim of the colour, behind a number over the world.
SpritePtr Chip(Color rim);
/// The frame of an item, with a darker bed.
SpritePtr Card();
SpritePtr BarFill();
SpritePtr Capsule();
SpritePtr Rounded();
/// Only the edge of a rounded rectangle, to mark a choice.
SpritePtr Highlight();
/// Clear in the middle and solid at the edges.
SpritePtr Vignette();

// Whole

SpritePtr Ball(Color color);
SpritePtr Sunburst();
/// Solid at the bottom and clear at the top.
SpritePtr Fade();
/// The point of a speech bubble, downward, to go with `Sheet`.
SpritePtr Tail(Color color);
/// Nothing at all, for an icon whose picture is set later.
SpritePtr Blank();
/// One tile of the pattern behind full screens.
SpritePtr Wallpaper();

}  // namespace Zentoria::Content::kit::skin
