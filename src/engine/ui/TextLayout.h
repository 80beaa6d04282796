#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace Engine {

/// Turns marked-up text into measured letters and breaks those into lines. It keeps its memory from text to text.
class TextLayout {
public:
    struct Letter {
        const Glyph* glyph = nullptr;
        char32_t character = 0;
        float size = 0.0f;
        float kerning = 0.0f;        ///< Added to the pen before it, except at the start of a line.
        std::optional<Color> color;  ///< From markup.

        float Advance() const { return glyph->advance * size; }
    };

    struct Line {
        std::span<const Letter> letters;
        float width;
        float fontSize;  ///< That of its largest letter.
    };

    Font& GetFont() const { return _font ? *_font : Font::Current(); }
    /// The text must be shaped again.
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }

    /// Until `Break` is called there are no lines.
    void Shape(std::string_view text, float fontSize, bool usesMarkup);

    /// Makes the lines, none wider than `maxWidth` unless a single letter is, and gives the size of them all.
    Vec2 Break(float maxWidth);
    std::span<const Line> Lines() const { return _lines; }
    /// Whether the last `Break` had to cut a word in two.
    bool SplitsWord() const { return _splitsWord; }

private:
    /// Where the line that starts at `begin` ends.
    std::size_t LineEnd(std::size_t begin, float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);

    std::shared_ptr<Font> _font;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0.0f;
    bool _splitsWord = false;
};

}  // namespace Engine
