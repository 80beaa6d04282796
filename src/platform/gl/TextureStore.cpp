/*
 * Turns texture descriptions into pixels on the GPU, either in a shared atlas or in a target of
 * their own. UpdateAtlas first grows the array to the atlas's page count, then makes and uploads
 * the entries that are not yet filled. Own keeps one target per texture for as long as that
 * texture lives. Both get their pixels from MakePixels, which may call the photographer and so
 * come back into this class.
 */
#include "platform/gl/TextureStore.h"

#include "engine/core/Log.h"
#include "platform/ImageCodec.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int AtlasLevels = 3;
// Each level halves the margin, from 4 texels to 2 to 1. The smallest level thus still has one
// texel between an image and its neighbour.
static_assert(1 << (AtlasLevels - 1) == Atlas::Margin);

// Filtering and averaging mix neighbouring pixels; with premultiplied colours, transparent ones
// add no colour of their own to the mix.
Bitmap Premultiplied(Bitmap image) {
    for (std::uint32_t& pixel : image.Pixels()) {
        const Color color = Color::Unpack(pixel);
        pixel = color.Shaded(color.a).Pack();
    }
    return image;
}

/// The image in its cell, with its edges repeated out to the cell's.
Bitmap WithMargin(const Bitmap& image, glm::ivec2 cellSize) {
    Bitmap cell(cellSize.x, cellSize.y);
    std::uint32_t* next = cell.Pixels().data();
    for (int y = 0; y < cellSize.y; ++y) {
        // Clamping repeats the border pixels. With a margin of 4 and an image 10 high, rows 0 to 4
        // of the cell read row 0, row 13 reads row 9, and so do all rows after it.
        const int row = std::clamp(y - Atlas::Margin, 0, image.Height() - 1) * image.Width();
        for (int x = 0; x < cellSize.x; ++x) {
            *next++ = image.Pixels()[row + std::clamp(x - Atlas::Margin, 0, image.Width() - 1)];
        }
    }
    return cell;
}

// Averages blocks of 2 by 2 pixels. An odd last row or column is dropped, so the sides should be
// even at each halving.
Bitmap Halved(const Bitmap& image) {
    Bitmap half(image.Width() / 2, image.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Color sum = image.At(2 * x, 2 * y) + image.At(2 * x + 1, 2 * y) + image.At(2 * x, 2 * y + 1) +
                              image.At(2 * x + 1, 2 * y + 1);
            half.Set(x, y, sum * 0.25f);
        }
    }
    return half;
}

}  // namespace

void TextureStore::UpdateAtlas() {
    const Atlas& atlas = Atlas::Shared();
    // At least one page is made, so that there is an array to bind even while the atlas is empty.
    if (const int pages = std::max(atlas.PageCount(), 1); pages > _pages) {
        GrowAtlas(pages);
    }
    // The entry is copied and counted before its pixels are made. A nested call then goes on with
    // the next entry instead of repeating this one, and the copy stays valid if the list is
    // reallocated.
    while (_filledEntries < atlas.Entries().size()) {
        // Photographing a model comes back here, and may add entries.
        const Atlas::Entry entry = atlas.Entries()[_filledEntries++];
        Upload(entry, MakePixels(*entry.texture));
    }
    // Comes last because growing, uploading and nested drawing may all change bindings.
    Gl::Bind(Gl::Unit::Atlas, _atlas, GL_TEXTURE_2D_ARRAY);
}

const Gl::Target& TextureStore::Own(const Texture& texture) {
    // Entries of dead textures go first. The targets sit behind unique_ptr, so a returned
    // reference survives growth of the vector, but not the first call to Own after its texture has
    // died.
    std::erase_if(_own, [](const OwnTexture& own) { return own.source.expired(); });
    for (const OwnTexture& own : _own) {
        if (own.source.lock().get() == &texture) {
            return *own.target;
        }
    }
    auto target = std::make_unique<Gl::Target>(texture.Size());
    // A source of the kind Texture::Target gets storage only; there are no pixels to upload for
    // it.
    if (!std::holds_alternative<Texture::Target>(texture.GetSource())) {
        const Bitmap pixels = MakePixels(texture);
        Gl::Bind(Gl::Unit::Scratch, target->texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Pixels().data());
    }
    return *_own.emplace_back(texture.weak_from_this(), std::move(target)).target;
}

// A failure is logged and the bitmap is returned at the texture's size all the same, so the caller
// counts it as done and does not try again. Painted and SVG images are premultiplied here;
// photographs already are.
Bitmap TextureStore::MakePixels(const Texture& texture) const {
    Bitmap pixels(texture.Width(), texture.Height());
    try {
        const Texture::Source& source = texture.GetSource();
        if (const auto* paint = std::get_if<Texture::Painter>(&source)) {
            pixels.Paste(Premultiplied((*paint)()), 0, 0);
        } else if (const auto* svg = std::get_if<Texture::Svg>(&source)) {
            pixels = Premultiplied(ImageCodec::RasteriseSvg(svg->text, texture.Size()));
        } else if (const auto* model = std::get_if<Texture::Model>(&source)) {
            pixels.Paste(_photograph(*model), 0, 0);
        }
    } catch (...) {
        Log::CurrentException("[TextureStore]");
    }
    return pixels;
}

// Storage from glTexStorage3D cannot be resized, so a larger array is made and the old pages are
// copied over, level by level. On the first call there are no old pages and the loop does nothing.
void TextureStore::GrowAtlas(int pages) {
    Gl::Texture grown;
    Gl::Bind(Gl::Unit::Scratch, grown, GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, AtlasLevels, GL_RGBA8, Atlas::PageSize, Atlas::PageSize, pages);
    Gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_LINEAR);

    const Gl::Framebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int page = 0; page < _pages; ++page) {
        for (int level = 0; level < AtlasLevels; ++level) {
            const int size = Atlas::PageSize >> level;
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _atlas, level, page);
            // Copies from the layer attached to the read framebuffer into the new array, which is
            // still bound to the Scratch unit.
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, size, size);
        }
    }
    // Only now may the old array go, since the copies above read from it.
    _atlas = std::move(grown);
    _pages = pages;
}

void TextureStore::Upload(const Atlas::Entry& entry, const Bitmap& pixels) const {
    Gl::Bind(Gl::Unit::Scratch, _atlas, GL_TEXTURE_2D_ARRAY);
    Bitmap cell = WithMargin(pixels, entry.size);
    for (int level = 0; level < AtlasLevels; ++level) {
        // Corner and cell shrink together: a corner at 40 goes to 40, 20 and 10. This is exact
        // only for corners that are multiples of 4.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, entry.corner.x >> level, entry.corner.y >> level, entry.page,
                        cell.Width(), cell.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, cell.Pixels().data());
        cell = Halved(cell);
    }
}

}  // namespace Platform
