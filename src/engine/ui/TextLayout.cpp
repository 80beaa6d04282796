/*
 * Prepares text in two steps: Shape reads the markup and measures each letter, and Break groups
 * the letters into lines. Break can be repeated for other widths without shaping again, which
 * fitting text to a rectangle relies on. Lines are views into the letter array, so they last only
 * until the next Shape or Break. A new font takes effect on the letters with the next Shape.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

#include <boost/container/small_vector.hpp>

#include "engine/core/Strings.h"

namespace Engine {

namespace {

/// Keeps a text that was sized to its own width from wrapping over a rounding error.
constexpr float WidthTolerance = 0.01f;
/// The corners of all letters must be countable in 16 bits.
constexpr std::size_t MaxLetters = 16'000;

/// The tags that are open, innermost last.
struct Markup {
    // Colours and sizes have separate stacks, so their tags may close in any order. Up to four
    // open tags of a kind need no heap memory.
    boost::container::small_vector<Color, 4> colors;
    boost::container::small_vector<float, 4> sizes;

    /// Takes a known tag off the front of the text; false when there is none.
    bool Consume(std::string_view& text);
};

/// "RRGGBB" or "RRGGBBAA"
std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, which rejects a string with any character that is not a
    // hexadecimal digit.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // With eight digits the lowest byte is the alpha: FF000080 gives the colour FF0000 and 128 /
    // 255, about 0.5.
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

// The text must not be empty. On false it is left untouched, so the caller shows the bracket as an
// ordinary letter.
bool Markup::Consume(std::string_view& text) {
    const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, close - 1);
    if (tag == "/color") {
        // A closing tag with nothing open is still swallowed rather than shown.
        if (!colors.empty()) {
            colors.pop_back();
        }
    } else if (tag == "/size") {
        if (!sizes.empty()) {
            sizes.pop_back();
        }
    } else if (tag.starts_with('#') || tag.starts_with("color=#")) {
        const std::optional<Color> color = ParseColor(tag.substr(tag.find('#') + 1));
        if (!color) {
            return false;
        }
        colors.push_back(*color);
    } else if (tag.starts_with("size=")) {
        const std::optional<float> size = Strings::Parse<float>(tag.substr(tag.find('=') + 1));
        // Written as a negation so that a value that is not a number is refused too.
        if (!size || !(*size > 0.0f)) {
            return false;
        }
        sizes.push_back(*size);
    } else {
        return false;
    }
    text.remove_prefix(close + 1);
    return true;
}

/// Chinese, Japanese and the full-width forms, which are written without blanks.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"，。、！？：；）」』》】%,.!?:;)";
    constexpr std::u32string_view NeverLast = U"（「『《【(";
    // Closing marks may not start a line and opening brackets may not end one, unless a blank
    // stands between. Two Chinese characters may be parted, but not a character and the comma
    // after it.
    if (NeverFirst.find(after) != std::u32string_view::npos || NeverLast.find(before) != std::u32string_view::npos) {
        return before == U' ';
    }
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

void TextLayout::Shape(std::string_view text, float fontSize, bool usesMarkup) {
    _letters.clear();
    _lines.clear();
    // Kept for the height of empty lines, which have no letter to take it from.
    _fontSize = fontSize;

    Font& font = GetFont();
    Markup markup;
    // Four corners for each of 16,000 letters make 64,000, below the 65,536 that 16 bits can
    // count. Text beyond that is dropped.
    while (!text.empty() && _letters.size() < MaxLetters) {
        if (usesMarkup && markup.Consume(text)) {
            continue;
        }
        const char32_t character = Strings::PopCodePoint(text);
        // Leaves a single line feed of a Windows line ending.
        if (character == U'\r') {
            continue;
        }
        const float size = markup.sizes.empty() ? fontSize : markup.sizes.back();
        // Control characters borrow the blank's glyph but keep their own code, by which Break
        // recognises a line feed. A size from markup is absolute and does not follow the font
        // size.
        _letters.push_back({
            .glyph = &font.GetGlyph(std::max(character, U' ')),
            .character = character,
            .size = size,
            .kerning = _letters.empty() ? 0.0f : font.Kerning(_letters.back().character, character) * size,
            .color = markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back()),
        });
    }
}

Vec2 TextLayout::Break(float maxWidth) {
    _lines.clear();
    _splitsWord = false;
    for (std::size_t begin = 0; begin < _letters.size();) {
        const std::size_t end = LineEnd(begin, maxWidth + WidthTolerance);
        AddLine(begin, end);
        // The line feed itself belongs to no line. Two in a row make an empty line between, while
        // one at the very end adds none.
        begin = end < _letters.size() && _letters[end].character == U'\n' ? end + 1 : end;
    }

    Vec2 size;
    for (const Line& line : _lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.fontSize * GetFont().GetMetrics().LineHeight();
    }
    return size;
}

std::size_t TextLayout::LineEnd(std::size_t begin, float maxWidth) {
    float width = 0.0f;
    // A value equal to the start means that no break has been found yet.
    std::size_t lastBreak = begin;
    for (std::size_t index = begin; index < _letters.size(); ++index) {
        const Letter& letter = _letters[index];
        if (letter.character == U'\n') {
            return index;
        }
        width += letter.Advance() + (index > begin ? letter.kerning : 0.0f);
        // Blanks may hang over the edge.
        if (index == begin || letter.character == U' ') {
            continue;
        }
        // Noted before the width is checked, so a break right before the letter that overflows
        // still counts.
        if (MayBreakBetween(_letters[index - 1].character, letter.character)) {
            lastBreak = index;
        }
        if (width > maxWidth) {
            _splitsWord = _splitsWord || lastBreak == begin;
            // With letters 10 wide and a limit of 45, "ab cdef" overflows at d and goes back to
            // the break before c. Without a break the word is cut before the overflowing letter.
            return lastBreak > begin ? lastBreak : index;
        }
    }
    return _letters.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    // Trailing blanks are left out of the width, or they would push centred and right-aligned
    // lines to the left.
    while (end > begin && _letters[end - 1].character == U' ') {
        --end;
    }
    Line line{std::span(_letters).subspan(begin, end - begin), 0.0f, end > begin ? 0.0f : _fontSize};
    for (const Letter& letter : line.letters) {
        line.width += letter.Advance() + (&letter != line.letters.data() ? letter.kerning : 0.0f);
        line.fontSize = std::max(line.fontSize, letter.size);
    }
    _lines.push_back(line);
}

}  // namespace Engine
