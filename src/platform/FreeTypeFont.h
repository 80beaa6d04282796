#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Font.h"

namespace Platform {

/// League Spartan ExtraBold, with WenQuanYi Micro Hei for Chinese, Korean and symbols.
class FreeTypeFont final : public Engine::Font {
public:
    /// Throws `PlatformError` when a font is not installed.
    FreeTypeFont();

    /// Whether the UTF-8 text can be drawn without a box.
    bool Covers(std::string_view text) const;

private:
    struct Faces;

    Engine::Glyph MakeGlyph(char32_t character) override;

    std::shared_ptr<Faces> _faces;  ///< Shared with the glyphs' painters.
};

}  // namespace Platform
