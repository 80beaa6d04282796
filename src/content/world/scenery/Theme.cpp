#include "content/world/scenery/Theme.h"

#include "content/kit/Palette.h"
#include "content/world/Layout.h"

namespace Zentoria::Content::scenery {
namespace {

namespace palette = kit::palette;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// clang-format off
constexpr Theme Themes[Layout::StageCount] = {
    {.turf = palette::Grass, .lightTurf = Hex(0x8ad458), .darkTurf = Hex(0x70c049), .trail = palette::Path,
     .bank = Hex(0x55b04a), .bankSide = Hex(0x96683f), .cliff = Hex(0xa8744a), .sea = palette::Water},
    {.turf = Hex(0xefc673), .lightTurf = Hex(0xf5d388), .darkTurf = Hex(0xe6b865), .trail = Hex(0xd59a5c),
     .bank = Hex(0xe0a058), .bankSide = Hex(0xbd6c40), .cliff = Hex(0xcf7a48), .sea = Hex(0x35c4dc),
     .light = {.sunColor{0.42f, 0.35f, 0.22f}, .skyColor{0.68f, 0.68f, 0.76f}, .groundColor{0.70f, 0.60f, 0.56f}}},
    {.turf = Hex(0x54808a), .lightTurf = Hex(0x5c8e90), .darkTurf = Hex(0x4e7284), .trail = Hex(0x9486ad),
     .bank = Hex(0x574a84), .bankSide = Hex(0x3e3560), .cliff = Hex(0x625a86), .sea = Hex(0x3f5ea8),
     .pondShore = Hex(0x35b08c), .pond = Hex(0x7df0a0),
     .light = {.sunColor{0.26f, 0.29f, 0.28f}, .skyColor{0.65f, 0.63f, 0.82f}, .groundColor{0.52f, 0.55f, 0.66f}}},
    {.turf = Hex(0xe0edfa), .lightTurf = Hex(0xedf5fd), .darkTurf = Hex(0xd0e3f7), .trail = Hex(0xadc9e8),
     .bank = Hex(0xf2f8ff), .bankSide = Hex(0x96c4ea), .cliff = Hex(0x8299c0), .sea = Hex(0x4a9fe0),
     .pondShore = Hex(0x7cc4f0), .pond = Hex(0xb0e8ff),
     .light = {.sunColor{0.33f, 0.26f, 0.13f}, .skyColor{0.68f, 0.75f, 0.88f}, .groundColor{0.68f, 0.72f, 0.82f}}},
    {.turf = Hex(0xa3d878), .lightTurf = Hex(0xf3c6d6), .darkTurf = Hex(0x93cf72), .trail = Hex(0xf2e4cc),
     .bank = Hex(0x68bd7c), .bankSide = Hex(0xa79cb8), .cliff = Hex(0xb9aec9), .sea = Hex(0x5cc6e6),
     .light = {.sunColor{0.36f, 0.31f, 0.21f}, .skyColor{0.72f, 0.71f, 0.83f}, .groundColor{0.70f, 0.62f, 0.68f}}},
    {.turf = Hex(0x75606c), .lightTurf = Hex(0x826a72), .darkTurf = Hex(0x675565), .trail = Hex(0xa8806f),
     .bank = palette::Basalt, .bankSide = Hex(0x3a3046), .cliff = Hex(0x4d3f54), .sea = Hex(0x3c5c94),
     .pondShore = palette::Lava, .pond = Hex(0xffa82e),
     .light = {.sunColor{0.46f, 0.31f, 0.17f}, .skyColor{0.66f, 0.63f, 0.72f}, .groundColor{0.86f, 0.54f, 0.44f}},
     .hasLava = true},
};
// clang-format on

}  // namespace

const Theme& ThemeOf(int stage) {
    return Themes[stage - 1];
}

}  // namespace Zentoria::Content::scenery
