/*
 * Keeps the one installed font, and makes each glyph when first asked for, then serves it from a
 * map.
 */
#include "engine/render/Font.h"

namespace Engine {

namespace {

constexpr char32_t FirstWideCharacter = 0x1100;

std::unique_ptr<Font>& Installed() {
    // Starts with the base font, so `Current` works before any `Install`.
    static std::unique_ptr<Font> font = std::make_unique<Font>();
    return font;
}

}  // namespace

Font& Font::Current() {
    return *Installed();
}

void Font::Install(std::unique_ptr<Font> font) {
    // Destroys the former font, and with it the glyphs that callers still refer to.
    Installed() = std::move(font);
}

const Glyph& Font::GetGlyph(char32_t character) {
    auto found = _glyphs.find(character);
    if (found == _glyphs.end()) {
        found = _glyphs.emplace(character, MakeGlyph(character)).first;
    }
    // Later insertions do not move the map's elements.
    return found->second;
}

Glyph Font::MakeGlyph(char32_t character) {
    if (character <= U' ') {
        return {.advance = character == U' ' ? 0.25f : 0.0f};
    }
    static const TexturePtr block = Texture::FromBitmap(Bitmap(1, 1, Color::White()));
    const float advance = character >= FirstWideCharacter ? 1.0f : 0.5f;
    return {advance, {{0.0f, 0.0f}, {advance, _metrics.capHeight}}, block};
}

}  // namespace Engine
