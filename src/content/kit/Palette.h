#pragma once

#include "engine/core/Color.h"

/// The colours of the world. Take from here, and vary with `Shaded` and `Lighter`, so that everything belongs together.
namespace Zentoria::Content::kit::palette {

using Engine::Color;

/// That share of the way to white.
constexpr Color Lighter(Color color, float share) {
    return color + (Color::White().WithAlpha(color.a) - color) * share;
}
/// That share of the way to the cool dark of the outline, which keeps shadows from turning muddy.
constexpr Color Darker(Color color, float share) {
    return color + (Color::Hex(0x232842, color.a) - color) * share;
}

// What things mean
inline constexpr Color Ink = Color::Hex(0x232842);
inline constexpr Color Cream = Color::Hex(0xfff6e3);
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Blue = Color::Hex(0x3d8bf2);
inline constexpr Color Health = Color::Hex(0x6be05a);
inline constexpr Color Gold = Color::Hex(0xffc531);
inline constexpr Color Danger = Color::Hex(0xf0484f);
inline constexpr Color Experience = Color::Hex(0xb67cff);
inline constexpr Color Gem = Color::Hex(0x4fe0ff);

// Land
inline constexpr Color Grass = Color::Hex(0x7ccb4e);
inline constexpr Color Foliage = Color::Hex(0x3aa85a);
inline constexpr Color Path = Color::Hex(0xe9cd8f);
inline constexpr Color Earth = Color::Hex(0x8a5a3c);
inline constexpr Color Stone = Color::Hex(0x9aa5b8);
inline constexpr Color Water = Color::Hex(0x3fb4e8);
inline constexpr Color Sand = Color::Hex(0xf4cf7c);
inline constexpr Color Gloom = Color::Hex(0x5b4a86);
inline constexpr Color Snow = Color::Hex(0xeef6ff);
inline constexpr Color Ice = Color::Hex(0xa6e4ff);
inline constexpr Color Blossom = Color::Hex(0xff9ec7);
inline constexpr Color Basalt = Color::Hex(0x4b4358);
inline constexpr Color Lava = Color::Hex(0xff5a24);

// Materials
inline constexpr Color Wood = Color::Hex(0xa5683a);
inline constexpr Color CutWood = Color::Hex(0xe6b877);
inline constexpr Color Leather = Color::Hex(0x7a4a2c);
inline constexpr Color Steel = Color::Hex(0xd3ddec);
inline constexpr Color Iron = Color::Hex(0x66708a);
inline constexpr Color Bone = Color::Hex(0xf3ead2);
inline constexpr Color Skin = Color::Hex(0xffdcbc);
inline constexpr Color Blush = Color::Hex(0xff9a8e);

// Effects
inline constexpr Color Fire = Color::Hex(0xff7a2b);
inline constexpr Color Flame = Color::Hex(0xffdd4a);
inline constexpr Color Smoke = Color::Hex(0xe9e6f2);
inline constexpr Color Poison = Color::Hex(0x9be03c);

}  // namespace Zentoria::Content::kit::palette
