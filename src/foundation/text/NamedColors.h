#pragma once

#include <string>
#include <string_view>

/// Marks parts of log lines with a colour: `Tomato("failed")`. The log shows no markup, so the text stays as it is.
namespace Quillfen::Util::ColorExtensions {

inline std::string WithColor(std::string_view s, std::string_view /*color*/) {
    return std::string(s);
}

struct NamedColor {
    std::string_view code;

    std::string operator()(std::string_view s) const { return WithColor(s, code); }
};

inline constexpr NamedColor AliceBlue{"#f0f8ff"};
inline constexpr NamedColor AntiqueWhite{"#faebd7"};
inline constexpr NamedColor Aqua{"#00ffff"};
inline constexpr NamedColor Aquamarine{"#7fffd4"};
inline constexpr NamedColor Azure{"#f0ffff"};
inline constexpr NamedColor Beige{"#f5f5dc"};
inline constexpr NamedColor Bisque{"#ffe4c4"};
inline constexpr NamedColor Black{"#000000"};
inline constexpr NamedColor BlanchedAlmond{"#ffebcd"};
inline constexpr NamedColor Blue{"#0000ff"};
inline constexpr NamedColor BlueViolet{"#8a2be2"};
inline constexpr NamedColor Brown{"#a52a2a"};
inline constexpr NamedColor BurlyWood{"#deb887"};
inline constexpr NamedColor CadetBlue{"#5f9ea0"};
inline constexpr NamedColor Charteuse{"#7fff00"};
inline constexpr NamedColor Chocolate{"#d2691e"};
inline constexpr NamedColor Coral{"#ff7f50"};
inline constexpr NamedColor CornflowerBlue{"#6495ed"};
inline constexpr NamedColor Cornsilk{"#fff8dc"};
inline constexpr NamedColor Crimson{"#dc143c"};
inline constexpr NamedColor Cyan{"#00ffff"};
inline constexpr NamedColor DarkBlue{"#00008b"};
inline constexpr NamedColor DarkCyan{"#008b8b"};
inline constexpr NamedColor DarkGoldenrod{"#b8860b"};
inline constexpr NamedColor DarkGray{"#a9a9a9"};
inline constexpr NamedColor DarkGreen{"#006400"};
inline constexpr NamedColor DarkKhaki{"#bdb76b"};
inline constexpr NamedColor DarkMagenta{"#8b008b"};
inline constexpr NamedColor DarkOliveGreen{"#556b2f"};
inline constexpr NamedColor DarkOrange{"#ff8c00"};
inline constexpr NamedColor DarkOrchid{"#9932cc"};
inline constexpr NamedColor DarkRed{"#8b0000"};
inline constexpr NamedColor DarkSalmon{"#e9967a"};
inline constexpr NamedColor DarkSeaGreen{"#8fbc8f"};
inline constexpr NamedColor DarkSlateBlue{"#483d8b"};
inline constexpr NamedColor DarkSlateGray{"#2f4f4f"};
inline constexpr NamedColor DarkTurquoise{"#00ced1"};
inline constexpr NamedColor DarkViolet{"#9400d3"};
inline constexpr NamedColor DeepPink{"#ff1493"};
inline constexpr NamedColor DeepSkyBlue{"#00bfff"};
inline constexpr NamedColor DimGray{"#696969"};
inline constexpr NamedColor DodgerBlue{"#1e90ff"};
inline constexpr NamedColor FireBrick{"#b22222"};
inline constexpr NamedColor FloralWhite{"#fffaf0"};
inline constexpr NamedColor ForestGreen{"#228b22"};
inline constexpr NamedColor Fuchsia{"#ff00ff"};
inline constexpr NamedColor Gainsboro{"#dcdcdc"};
inline constexpr NamedColor GhostWhite{"#f8f8ff"};
inline constexpr NamedColor Gold{"#ffd700"};
inline constexpr NamedColor Goldenrod{"#daa520"};
inline constexpr NamedColor Gray{"#808080"};
inline constexpr NamedColor Green{"#008000"};
inline constexpr NamedColor GreenYellow{"#adff2f"};
inline constexpr NamedColor Honeydew{"#f0fff0"};
inline constexpr NamedColor HotPink{"#ff69b4"};
inline constexpr NamedColor IndianRed{"#cd5c5c"};
inline constexpr NamedColor Indigo{"#4b0082"};
inline constexpr NamedColor Ivory{"#fffff0"};
inline constexpr NamedColor Khaki{"#f0e68c"};
inline constexpr NamedColor Lavender{"#e6e6fa"};
inline constexpr NamedColor LavenderBlush{"#fff0f5"};
inline constexpr NamedColor LawnGreen{"#7cfc00"};
inline constexpr NamedColor LemonChiffon{"#fffacd"};
inline constexpr NamedColor LightBlue{"#add8e6"};
inline constexpr NamedColor LightCoral{"#f08080"};
inline constexpr NamedColor LightCyan{"#e0ffff"};
inline constexpr NamedColor LightGray{"#d3d3d3"};
inline constexpr NamedColor LightGreen{"#90ee90"};
inline constexpr NamedColor LightPink{"#ffb6c1"};
inline constexpr NamedColor LightSalmon{"#ffa07a"};
inline constexpr NamedColor LightSeaGreen{"#20b2aa"};
inline constexpr NamedColor LightSkyBlue{"#87cefa"};
inline constexpr NamedColor LightSlateGray{"#778899"};
inline constexpr NamedColor LightSteelBlue{"#b0c4de"};
inline constexpr NamedColor LightYellow{"#ffffe0"};
inline constexpr NamedColor Lime{"#00ff00"};
inline constexpr NamedColor LimeGreen{"#32cd32"};
inline constexpr NamedColor Linen{"#faf0e6"};
inline constexpr NamedColor Magenta{"#ff00ff"};
inline constexpr NamedColor Maroon{"#800000"};
inline constexpr NamedColor MediumAquamarine{"#66cdaa"};
inline constexpr NamedColor MediumBlue{"#0000cd"};
inline constexpr NamedColor MediumOrchid{"#ba55d3"};
inline constexpr NamedColor MediumPurple{"#9370db"};
inline constexpr NamedColor MediumSeaGreen{"#3cb371"};
inline constexpr NamedColor MediumSlateBlue{"#7b68ee"};
inline constexpr NamedColor MediumSpringGreen{"#00fa9a"};
inline constexpr NamedColor MediumTurquoise{"#48d1cc"};
inline constexpr NamedColor MediumVioletRed{"#c71585"};
inline constexpr NamedColor MidnightBlue{"#191970"};
inline constexpr NamedColor MintCream{"#f5fffa"};
inline constexpr NamedColor MistyRose{"#ffe4e1"};
inline constexpr NamedColor Moccasian{"#ffe4b5"};
inline constexpr NamedColor NavajoWhite{"#ffdead"};
inline constexpr NamedColor Navy{"#000080"};
inline constexpr NamedColor OldLace{"#fdf5e6"};
inline constexpr NamedColor Olive{"#808000"};
inline constexpr NamedColor OliveDrab{"#6b8e23"};
inline constexpr NamedColor Orange{"#ffa500"};
inline constexpr NamedColor OrangeRed{"#ff4500"};
inline constexpr NamedColor Orchid{"#da70d6"};
inline constexpr NamedColor PaleGoldenrod{"#eee8aa"};
inline constexpr NamedColor PaleGreen{"#98fb98"};
inline constexpr NamedColor PaleTurquoise{"#afeeee"};
inline constexpr NamedColor PaleVioletRed{"#db7093"};
inline constexpr NamedColor PapyaWhip{"#ffefd5"};
inline constexpr NamedColor PeachPuff{"#ffdab9"};
inline constexpr NamedColor Peru{"#cd853f"};
inline constexpr NamedColor Pink{"#ffc0cb"};
inline constexpr NamedColor Plum{"#dda0dd"};
inline constexpr NamedColor PowderBlue{"#b0e0e6"};
inline constexpr NamedColor Purple{"#800080"};
inline constexpr NamedColor Red{"#ff0000"};
inline constexpr NamedColor RosyBrown{"#bc8f8f"};
inline constexpr NamedColor RoyalBlue{"#4169e1"};
inline constexpr NamedColor SaddleBrown{"#8b4513"};
inline constexpr NamedColor Salmon{"#fa8072"};
inline constexpr NamedColor SandyBrown{"#f4a460"};
inline constexpr NamedColor SeaGreen{"#2e8b57"};
inline constexpr NamedColor Seashell{"#fff5ee"};
inline constexpr NamedColor Sienna{"#a0522d"};
inline constexpr NamedColor Silver{"#c0c0c0"};
inline constexpr NamedColor SkyBlue{"#87ceeb"};
inline constexpr NamedColor SlateBlue{"#6a5acd"};
inline constexpr NamedColor SlateGray{"#708090"};
inline constexpr NamedColor Snow{"#fffafa"};
inline constexpr NamedColor SpringGreen{"#00ff7f"};
inline constexpr NamedColor SteelBlue{"#4682b4"};
inline constexpr NamedColor Tan{"#d2b48c"};
inline constexpr NamedColor Teal{"#008080"};
inline constexpr NamedColor Thistle{"#d8bfd8"};
inline constexpr NamedColor Tomato{"#ff6347"};
inline constexpr NamedColor Turquoise{"#40e0d0"};
inline constexpr NamedColor Violet{"#ee82ee"};
inline constexpr NamedColor Wheat{"#f5deb3"};
inline constexpr NamedColor White{"#ffffff"};
inline constexpr NamedColor WhiteSmoke{"#f5f5f5"};
inline constexpr NamedColor Yellow{"#ffff00"};
inline constexpr NamedColor YellowGreen{"#9acd32"};

}  // namespace Quillfen::Util::ColorExtensions
