/*
 * Holds one fixed table with the colours and light of each stage, and looks themes up in it by
 * stage number. The entries stand in stage order, the same as that of the prop sets, so a new
 * stage has to take the same place in both. The first entry names no light and keeps the default
 * `Lighting`; the last alone sets `hasLava`, and its pond has the colours of lava. The assertion
 * under the table stops the build when the number of entries differs from `Layout::StageCount`.
 */
#include "content/world/scenery/Theme.h"

#include <array>

#include "content/kit/Palette.h"
#include "content/world/Layout.h"

namespace Zentoria::Content::scenery {
namespace {

namespace palette = kit::palette;

// `constexpr`, since the table is computed at compile time.
constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// clang-format off
constexpr auto Themes = std::to_array<Theme>({
    {.turf = palette::Grass, .lightTurf = Hex(0x8ad458), .darkTurf = Hex(0x70c049), .trail = palette::Path,
     .bank = Hex(0x55b04a), .bankSide = Hex(0x96683f), .cliff = Hex(0xa8744a), .sea = palette::Water,
     .pondShore = Hex(0x86d6f2), .pond = Hex(0x4fbdec)},
    {.turf = Hex(0xefc673), .lightTurf = Hex(0xf5d388), .darkTurf = Hex(0xe6b865), .trail = Hex(0xd6a468),
     .bank = Hex(0xe0a058), .bankSide = Hex(0xbd6c40), .cliff = Hex(0xcf7a48), .sea = Hex(0x35c4dc),
     .pondShore = Hex(0x86e6e0), .pond = Hex(0x3fcce0),
     .light = {.sunColor{0.39f, 0.34f, 0.24f}, .skyColor{0.66f, 0.70f, 0.80f}, .groundColor{0.70f, 0.60f, 0.56f}}},
    {.turf = Hex(0x5f9488), .lightTurf = Hex(0x6aa28c), .darkTurf = Hex(0x578684), .trail = Hex(0xa99ab0),
     .bank = Hex(0x66588c), .bankSide = Hex(0x3e3560), .cliff = Hex(0x625a86), .sea = Hex(0x3f5ea8),
     .pondShore = Hex(0x35b08c), .pond = Hex(0x7df0a0),
     .light = {.sunColor{0.31f, 0.32f, 0.26f}, .skyColor{0.67f, 0.66f, 0.82f}, .groundColor{0.52f, 0.55f, 0.66f}}},
    {.turf = Hex(0xd3e4f6), .lightTurf = Hex(0xe2eefa), .darkTurf = Hex(0xc6dcf3), .trail = Hex(0xa9c4e4),
     .bank = Hex(0xf2f8ff), .bankSide = Hex(0x78aadc), .cliff = Hex(0x8299c0), .sea = Hex(0x4a9fe0),
     .pondShore = Hex(0x7cc4f0), .pond = Hex(0xb0e8ff),
     .light = {.sunColor{0.33f, 0.26f, 0.13f}, .skyColor{0.68f, 0.75f, 0.88f}, .groundColor{0.68f, 0.72f, 0.82f}}},
    {.turf = Hex(0xa3d878), .lightTurf = Hex(0xe6c8cc), .darkTurf = Hex(0x93cf72), .trail = Hex(0xe2d0b0),
     .bank = Hex(0x68bd7c), .bankSide = Hex(0xa79cb8), .cliff = Hex(0xb9aec9), .sea = Hex(0x5cc6e6),
     .pondShore = Hex(0xa0e2f2), .pond = Hex(0x68ccec),
     .light = {.sunColor{0.36f, 0.31f, 0.21f}, .skyColor{0.72f, 0.71f, 0.83f}, .groundColor{0.70f, 0.62f, 0.68f}}},
    {.turf = Hex(0x7a6c7c), .lightTurf = Hex(0x887684), .darkTurf = Hex(0x6c6174), .trail = Hex(0xab8c80),
     .bank = Hex(0x524c68), .bankSide = Hex(0x3a3046), .cliff = Hex(0x4d3f54), .sea = Hex(0x3c5c94),
     .pondShore = palette::Lava, .pond = Hex(0xffa82e),
     .light = {.sunColor{0.46f, 0.31f, 0.17f}, .skyColor{0.66f, 0.63f, 0.72f}, .groundColor{0.86f, 0.54f, 0.44f}},
     .hasLava = true},
});
// clang-format on
static_assert(Themes.size() == Layout::StageCount);

}  // namespace

// `stage` counts from 1, so stage 1 reads entry 0, and it must not exceed `Layout::StageCount`.
// The reference points into the constant table and stays valid for the whole run.
const Theme& ThemeOf(int stage) {
    return Themes[stage - 1];
}

}  // namespace Zentoria::Content::scenery
