/*
 * Converts between the engine's bitmaps, whose rows run from the bottom up, and SDL surfaces,
 * whose rows run from the top down; hence the flip in both directions.
 */
#include "platform/ImageCodec.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/PlatformError.h"

namespace Platform::ImageCodec {

using Engine::Bitmap;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = 4;

}  // namespace

Bitmap RasteriseSvg(std::string_view text, glm::ivec2 size) {
    SDL_RWops* const source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const Surface loaded(source != nullptr ? IMG_LoadSizedSVG_RW(source, size.x, size.y) : nullptr, SDL_FreeSurface);
    SDL_FreeRW(source);
    // Brings the surface to the byte order red, green, blue, alpha, and passes a failed load on as
    // null, so that one check covers both steps.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        throw PlatformError(fmt::format("Cannot draw an SVG picture: {}", SDL_GetError()));
    }
    Bitmap drawn(surface->w, surface->h);
    // The formats are equal; the call is there to drop any padding at the end of the surface's
    // rows.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, drawn.Pixels().data(), surface->w * BytesPerPixel);
    drawn.FlipVertically();

    // The drawing may be smaller than asked on one side and is centred: 60 x 60 in 100 x 60 starts
    // at column 20.
    Bitmap image(size.x, size.y);
    image.Paste(drawn, (size.x - drawn.Width()) / 2, (size.y - drawn.Height()) / 2);
    return image;
}

void SavePng(Bitmap image, const std::filesystem::path& file) {
    image.FlipVertically();
    // The surface borrows the pixels of `image`, which must stay alive until the file is written.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), image.Width(), image.Height(), 8 * BytesPerPixel,
                                           image.Width() * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw PlatformError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Platform::ImageCodec
