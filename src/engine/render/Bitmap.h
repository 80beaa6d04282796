#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// Pixels in memory, packed as `Color::Pack` does and not premultiplied. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Asks for the colour at the centre of every pixel, given as 0..1 from the lower left.
    static Bitmap Paint(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::ivec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    Color At(int x, int y) const { return Color::Unpack(_pixels[Index(x, y)]); }
    void Set(int x, int y, Color color) { _pixels[Index(x, y)] = color.Pack(); }

    std::span<std::uint32_t> Pixels() { return _pixels; }
    std::span<const std::uint32_t> Pixels() const { return _pixels; }

    /// Copies another image in with its lower left corner at (x, y); what sticks out is dropped.
    void Paste(const Bitmap& other, int x, int y);
    void FlipVertically();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace Engine
