#pragma once

#include "Zentoria.h"
#include "content/kit/Palette.h"

namespace Zentoria::Content::kit {

/// What a colour says.
enum class Tone {
    Primary,   ///< Blue: an ordinary action.
    Positive,  ///< Green: confirm, buy, health.
    Gold,      ///< Rewards and progress.
    Danger,    ///< Red: cancel, lose, close.
    Magic,     ///< Violet: experience.
    Gem,
    Neutral,  ///< Slate: of second rank, or locked.
    Dark,
};

constexpr Color ColorOf(Tone tone) {
    switch (tone) {
        case Tone::Primary: return palette::Blue;
        case Tone::Positive: return palette::Health;
        case Tone::Gold: return palette::Gold;
        case Tone::Danger: return palette::Danger;
        case Tone::Magic: return palette::Experience;
        case Tone::Gem: return palette::Gem;
        case Tone::Neutral: return palette::Stone;
        case Tone::Dark: break;
    }
    return Color::Hex(0x414b78);
}

/// Font sizes.
namespace font {
inline constexpr float Smallest = 20.0f;
inline constexpr float Small = 23.0f;
inline constexpr float Normal = 29.0f;
inline constexpr float Large = 36.0f;
inline constexpr float Title = 44.0f;
inline constexpr float Huge = 64.0f;
}  // namespace font

/// Gaps and margins.
namespace gap {
inline constexpr float Tight = 6.0f;
inline constexpr float Normal = 14.0f;
inline constexpr float Loose = 26.0f;
}  // namespace gap

/// Sides of icons, round buttons and cards.
namespace side {
inline constexpr float Tiny = 32.0f;
inline constexpr float Small = 46.0f;
inline constexpr float Normal = 64.0f;
inline constexpr float Touch = 80.0f;  ///< The least that a finger can hit.
inline constexpr float Card = 124.0f;
inline constexpr float Large = 176.0f;
}  // namespace side

}  // namespace Zentoria::Content::kit
