/*
 * Turns characters into glyphs whose textures are signed distance fields, measured in ems. `Faces`
 * holds the FreeType library with a main and a fall-back face, and its `Load` picks between them
 * for each character. `MakeGlyph` measures the outline and hands the texture a painter, which
 * calls `Paint` to load the same character again and fill the box that was measured. Both faces
 * reuse one glyph slot each, so nothing may hold on to a slot across loads.
 */
#include "platform/FreeTypeFont.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/core/Strings.h"
#include "platform/PlatformError.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int PixelsPerEm = 64;
/// FreeType counts in 64ths of a pixel.
constexpr int UnitsPerPixel = 64;
// 64 pixels of 64 units make 4096 units to the em, so an advance of 2048 units is 0.5 em.
constexpr float UnitsPerEm = PixelsPerEm * UnitsPerPixel;
// Serves both as the reach of the distance field and as the margin around each glyph's box; the
// two must agree, or the field is cut off or leaves a gap.
constexpr int Spread = Math::Truncate(Font::MaxOutline * PixelsPerEm);
constexpr float LineHeight = 1.15f;
/// Brings the thin fall-back close to the weight of the main face.
constexpr FT_Pos FallbackBolding = Math::Truncate(0.035f * UnitsPerEm);

struct FontFile {
    const char* path;
    const char* package;
};
constexpr FontFile MainFont{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
                            "fonts-league-spartan"};
constexpr FontFile FallbackFont{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"};

float Ems(FT_Pos units) {
    return static_cast<float>(units) / UnitsPerEm;
}

}  // namespace

struct FreeTypeFont::Faces {
    Faces() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) {
            throw PlatformError("FreeType does not start");
        }
        // Handed over before the fonts are opened, so that a throw from `Open` still frees the
        // library.
        library.reset(started);
        // "bsdf" is the renderer that makes distance fields from bitmaps, the one that `Paint`
        // ends up using.
        FT_Property_Set(started, "bsdf", "spread", &Spread);
        main = Open(MainFont);
        fallback = Open(FallbackFont);
    }

    FT_Face Open(const FontFile& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.path, 0, &face) != 0) {
            throw PlatformError(fmt::format("The font {} is missing: install {}", file.path, file.package));
        }
        FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
        return face;
    }

    /// Valid until the next call.
    FT_GlyphSlot Load(char32_t character) const {
        // Index 0 is FreeType's answer for a character that the face lacks.
        const bool fallsBack = FT_Get_Char_Index(main, character) == 0;
        FT_Face face = fallsBack ? fallback : main;
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        if (fallsBack) {
            FT_Outline_Embolden(&face->glyph->outline, FallbackBolding);
            // The bolder outline is wider by this much, so the pen has to move on further too.
            face->glyph->advance.x += FallbackBolding;
        }
        return face->glyph;
    }

    /// The distance field over a box of pixels around the pen.
    Bitmap Paint(char32_t character, glm::ivec2 corner, glm::ivec2 size) const {
        FT_GlyphSlot slot = Load(character);
        // Going by way of a bitmap also copes with contours that overlap.
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
        // The slot holds a bitmap by now, so FreeType computes the field from that and not from
        // the outline.
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF);
        const FT_Bitmap& bitmap = slot->bitmap;
        Bitmap field(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < field.Height(); ++y) {
            for (int x = 0; x < field.Width(); ++x) {
                field.Set(x, y, Color::White().WithAlpha(bitmap.buffer[y * bitmap.pitch + x] / 255.0f));
            }
        }
        field.FlipVertically();
        Bitmap image(size.x, size.y);
        // FreeType gives the top edge relative to the pen, the paste wants the bottom edge
        // relative to the box: top 50 and height 60 put the bottom at -10, which is row 2 of a box
        // that starts at -12.
        image.Paste(field, slot->bitmap_left - corner.x, slot->bitmap_top - field.Height() - corner.y);
        return image;
    }

    /// It owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
};

FreeTypeFont::FreeTypeFont() : _faces(std::make_shared<Faces>()) {
    // Shares the space left over by the capitals evenly above and below them. With capitals of 0.7
    // em the descent is 0.225 and the ascent 0.925, together the line height of 1.15.
    _metrics.capHeight = Ems(_faces->Load(U'H')->metrics.horiBearingY);
    _metrics.descent = (LineHeight - _metrics.capHeight) / 2.0f;
    _metrics.ascent = LineHeight - _metrics.descent;
}

bool FreeTypeFont::Covers(std::string_view text) const {
    while (!text.empty()) {
        const char32_t character = Strings::PopCodePoint(text);
        // Control characters count as covered, since `MakeGlyph` gives them an empty glyph.
        if (character >= U' ' && FT_Get_Char_Index(_faces->main, character) == 0 &&
            FT_Get_Char_Index(_faces->fallback, character) == 0) {
            return false;
        }
    }
    return true;
}

Glyph FreeTypeFont::MakeGlyph(char32_t character) {
    if (character < U' ') {
        return {};
    }
    FT_GlyphSlot slot = _faces->Load(character);
    Glyph glyph{.advance = Ems(slot->advance.x)};
    // A space has no outline: it keeps its advance and gets no texture.
    if (slot->outline.n_points > 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        // Rounds outwards to whole pixels before adding the margin: edges at 70 and 130 units
        // become pixels 1 and 3.
        const glm::ivec2 min = glm::ivec2(glm::floor(Vec2(box.xMin, box.yMin) / Vec2(UnitsPerPixel))) - Spread;
        const glm::ivec2 max = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / Vec2(UnitsPerPixel))) + Spread;
        const glm::ivec2 size = max - min;
        glyph.quad = {Vec2(min) / Vec2(PixelsPerEm), Vec2(max) / Vec2(PixelsPerEm)};
        // The painter shares the faces, so it works even after the font object is gone, and it
        // loads the character anew because the slot will have been overwritten by then.
        glyph.texture = Texture::FromPainter(
            size.x, size.y, [faces = _faces, character, min, size] { return faces->Paint(character, min, size); });
    }
    return glyph;
}

}  // namespace Platform
