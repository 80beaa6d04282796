#pragma once

#include <memory>

#include "engine/render/Font.h"

namespace Platform {

/// League Spartan ExtraBold, with WenQuanYi Micro Hei for Chinese, Korean and symbols.
class FreeTypeFont final : public Engine::Font {
public:
    /// Throws `PlatformError` when a font is not installed.
    FreeTypeFont();

private:
    struct Faces;

    Engine::Glyph MakeGlyph(char32_t character) override;

    std::shared_ptr<Faces> _faces;  ///< Shared with the glyphs' painters.
};

}  // namespace Platform
