/*
 * Fills, clips and flips plain pixel rows, which lie one after the other without gaps, so whole
 * rows can be copied at once.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

namespace Engine {

// The index of the row past the last one is the number of pixels. It reads the clamped sizes,
// which are declared before `_pixels`.
Bitmap::Bitmap(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(Index(0, _height), fill.Pack()) {}

Bitmap Bitmap::Paint(int width, int height, const std::function<Color(Vec2 uv)>& colorAt) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
        }
    }
    return image;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    const int left = std::max(x, 0);
    // An image 5 wide pasted at x = -2 copies 3 pixels, from its column 2 on.
    const int count = std::min(x + other._width, _width) - left;
    for (int row = std::max(y, 0); count > 0 && row < std::min(y + other._height, _height); ++row) {
        std::copy_n(&other._pixels[other.Index(left - x, row - y)], count, &_pixels[Index(left, row)]);
    }
}

void Bitmap::FlipVertically() {
    std::uint32_t* const pixels = _pixels.data();
    // The middle row of an odd height stays.
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(pixels + Index(0, row), pixels + Index(0, row + 1), pixels + Index(0, _height - 1 - row));
    }
}

}  // namespace Engine
