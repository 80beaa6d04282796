#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace Engine {

/// One character. Lengths are in ems: multiply them by the font size.
struct Glyph {
    float advance = 0.0f;
    Rect quad;           ///< From the pen on the baseline, y up, with room for the outline all round.
    TexturePtr texture;  ///< Its distance field, in alpha, covering `quad`; null for a blank.
};

/// The game's one typeface; `DrawList::AddGlyph` draws it crisply at any size. This base only has plausible
/// measurements, for runs without font files; the platform installs the real one.
class Font {
public:
    /// The widest outline there is room for, in ems. The distance field runs from 0 that far outside the letter's edge
    /// to 1 as far inside.
    static constexpr float MaxOutline = 0.1875f;

    /// In ems.
    struct Metrics {
        float ascent = 0.85f;    ///< From the top of a line down to its baseline.
        float descent = 0.25f;   ///< From the baseline down to the bottom; positive.
        float capHeight = 0.6f;  ///< Capitals are centred in the line.

        float LineHeight() const { return ascent + descent; }
    };

    virtual ~Font() = default;

    static Font& Current();
    /// Before any text is made.
    static void Install(std::unique_ptr<Font> font);

    const Metrics& GetMetrics() const { return _metrics; }
    /// The reference stays valid. A character that the font lacks gives a box.
    const Glyph& GetGlyph(char32_t character);
    /// What to add to the pen between the two, in ems.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/) { return 0.0f; }

protected:
    virtual Glyph MakeGlyph(char32_t character);

    Metrics _metrics;

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
