/*
 * Draws the kit's sprites in code, so a new look needs a change of numbers and not of image files.
 * Most are SVG pictures: a `Drawing` collects boxes, paths and gradients as text, painted back to
 * front, and `Finish` turns them into a sprite with its slice borders. Soft shapes go through
 * `Painted` instead, which computes an alpha for each pixel. Both kinds are kept by `Once`, so a
 * colour is drawn on its first request and shared afterwards.
 */
#include "content/kit/ui/Skin.h"

#include <map>
#include <string>

namespace Zentoria::Content::kit::skin {

namespace {

using palette::Ink;
using palette::Lighter;
using palette::White;

/// A darker colour that gains in richness instead of turning grey.
Color Deeper(Color color, float amount) {
    // The floor of 0.01 keeps the division below from dividing by zero for black.
    const float peak = std::max({color.r, color.g, color.b, 0.01f});
    // Weak channels lose more than strong ones, which raises the saturation. With an amount of 0.3
    // the strongest channel keeps 1 - 0.3 * 0.8 = 76 percent, and one at half its strength keeps 1
    // - 0.3 * 1.35 = 59.5 percent. Above an amount of about 0.52 a channel near zero would turn
    // negative.
    const auto sink = [&](float channel) { return channel * (1.0f - amount * (1.9f - 1.1f * channel / peak)); };
    return {sink(color.r), sink(color.g), sink(color.b), color.a};
}

/// A small SVG picture, y down.
class Drawing {
public:
    explicit Drawing(Vec2 size) : _size(size) {}

    /// Paints to fill the shapes below with.
    static std::string Flat(Color color) { return fmt::format(R"(fill="{}" fill-opacity="{}")", Hex(color), color.a); }
    static std::string Edge(Color color, float width) {
        return fmt::format(R"( stroke="{}" stroke-width="{}" stroke-linejoin="round")", Hex(color), width);
    }
    std::string Gradient(Color top, Color bottom, float topY, float bottomY) {
        // The length of the text so far serves as the id. Each gradient lengthens the text, so no
        // two in one drawing can share an id. The Y values are in picture coordinates, not
        // relative to the shape that is filled.
        const std::size_t id = _body.size();
        _body += fmt::format(R"(<defs><linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" )"
                             R"(y2="{}"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/>)"
                             R"(</linearGradient></defs>)",
                             id, topY, bottomY, Hex(top), Hex(bottom));
        return fmt::format(R"svg(fill="url(#g{})")svg", id);
    }

    /// A rounded rectangle, given by its distances from the picture's edges.
    void Box(float sides, float top, float bottom, float radius, const std::string& paint) {
        // In a 60 x 84 picture, sides of 4, a top of 4 and a bottom of 12 leave a box of 52 x 68.
        // The radius is then capped at half the shorter side, so a large radius simply gives a
        // capsule.
        const Vec2 size = _size - Vec2(2.0f * sides, top + bottom);
        _body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", sides, top, size.x, size.y,
                             std::min({radius, size.x / 2.0f, size.y / 2.0f}), paint);
    }
    void Path(std::string_view outline, const std::string& paint) {
        _body += fmt::format(R"(<path d="{}" {}/>)", outline, paint);
    }
    void Glint(Vec2 center, Vec2 radii) {
        _body += fmt::format(R"svg(<ellipse transform="translate({} {}) rotate(-35)" rx="{}" ry="{}" {}/>)svg",
                             center.x, center.y, radii.x, radii.y, Flat(White.WithAlpha(0.85f)));
    }

    SpritePtr Finish(SliceBorder border = {}) const {
        return Sprite::FromSvg(
            fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                _size.x, _size.y, _body),
            _size, border);
    }

private:
    static std::string Hex(Color color) {
        // Takes red from the lowest byte and leaves alpha out. `Flat` writes alpha separately as
        // the fill opacity; strokes and gradients are painted opaque.
        const std::uint32_t packed = color.Pack();
        return fmt::format("#{:02x}{:02x}{:02x}", packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF);
    }

    Vec2 _size;
    std::string _body;
};

/// Every lambda is a type of its own, and so has its own store.
template <class Make>
SpritePtr Once(Color color, Make make) {
    // The packed colour is the whole key, so `make` may depend on nothing else that varies between
    // calls: a second value would be ignored once the sprite exists. Sprites without a colour pass
    // White and so fill a single entry.
    static std::map<std::uint32_t, SpritePtr> made;
    SpritePtr& sprite = made[color.Pack()];
    if (!sprite) {
        sprite = make();
    }
    return sprite;
}

/// The outline, the lip, the lit rim and the face of something that stands out.
Drawing Raised(Vec2 size, float radius, Color rim, Color top, Color bottom, Color lip) {
    Drawing drawing(size);
    // Taking the outline off the radius keeps the inner and outer corners concentric.
    const float inner = radius - Outline;
    drawing.Box(0.0f, 0.0f, 0.0f, radius, Drawing::Flat(Ink));
    drawing.Box(Outline, Outline, Outline, inner, Drawing::Flat(lip));
    // Each box leaves a strip of the one before it in sight. For a height of 84 the lip spans 4 to
    // 80, the rim 4 to 72 and the face 8 to 72, so 4 units of rim show above the face and 8 of lip
    // below it.
    drawing.Box(Outline, Outline, Outline + Lip, inner, Drawing::Flat(rim));
    drawing.Box(Outline, Outline + 4.0f, Outline + Lip, inner, drawing.Gradient(top, bottom, Outline, size.y - Lip));
    return drawing;
}

Drawing Glossy(Vec2 size, float radius, Color color) {
    return Raised(size, radius, Lighter(color, 0.62f), Lighter(color, 0.24f), Deeper(color, 0.05f),
                  Deeper(color, 0.3f));
}

SpritePtr Painted(int side, SliceBorder border, float (*alphaAt)(Vec2 fromCenter)) {
    const auto paint = [=] {
        // Maps the picture to -1 to 1 on both axes, with the centre at 0. `alphaAt` is a plain
        // function pointer, so the lambdas given to it cannot capture anything.
        return Bitmap::Paint(side, side, [=](Vec2 uv) { return White.WithAlpha(alphaAt(uv * 2.0f - 1.0f)); });
    };
    return Sprite::FromTexture(Texture::FromPainter(side, side, paint), border);
}

}  // namespace

SpritePtr Chunk(Color color) {
    return Once(color, [=] {
        Drawing drawing = Glossy({60.0f, 84.0f}, 24.0f, color);
        // The glint lies wholly inside a corner, which slicing does not stretch. The side borders
        // of 26 leave 8 of the 60 units to stretch across.
        drawing.Glint({16.0f, 16.5f}, {5.5f, 3.2f});
        return drawing.Finish({26.0f, 34.0f, 26.0f, 28.0f});
    });
}

SpritePtr Sheet(Color color) {
    return Once(color, [=] {
        // Light means a channel average above 0.8. For white, `Deeper` would give an even grey of
        // 0.776, so light sheets take their lip from a warm tint instead.
        const bool isLight = color.r + color.g + color.b > 2.4f;
        const Color lip = isLight ? color * Color::Hex(0xe4d0b2) : Deeper(color, 0.28f);
        return Raised({64.0f, 76.0f}, 28.0f, Lighter(color, isLight ? 0.9f : 0.2f), color, color, lip)
            .Finish({30.0f, 38.0f, 30.0f, 34.0f});
    });
}

SpritePtr Well(Color color) {
    return Once(color, [=] {
        Drawing drawing({48.0f, 52.0f});
        // The darker box begins 5 units above the face, and that strip reads as a shadow cast
        // inward. It ends 1 unit short of the bottom, so it does not show there.
        drawing.Box(0.0f, 0.0f, 1.0f, 20.0f, Drawing::Flat(Deeper(color, 0.13f)));
        drawing.Box(0.0f, 5.0f, 0.0f, 20.0f, Drawing::Flat(color));
        return drawing.Finish({22.0f, 22.0f, 22.0f, 27.0f});
    });
}

SpritePtr Ribbon(Color color) {
    return Once(color, [=] {
        Drawing drawing({176.0f, 100.0f});
        const std::string edge = Drawing::Edge(Ink, Outline);
        // Tails come first, then the folds, then the band, which covers their inner ends. The
        // stroke is centred on the path, so the points stay 3 units from the edges to leave room
        // for its outer 2.
        drawing.Path("M3 26H62V97H3L21 61Z M173 26H114V97H173L155 61Z", Drawing::Flat(Deeper(color, 0.24f)) + edge);
        drawing.Path("M40 80H62V97Z M136 80H114V97Z", Drawing::Flat(Deeper(color, 0.5f)) + edge);
        drawing.Box(36.0f, 0.0f, 15.0f, 16.0f, Drawing::Flat(Ink));
        drawing.Box(40.0f, 4.0f, 19.0f, 12.0f, Drawing::Flat(Deeper(color, 0.28f)));
        drawing.Box(40.0f, 4.0f, 26.0f, 12.0f, Drawing::Flat(Lighter(color, 0.62f)));
        drawing.Box(40.0f, 8.0f, 26.0f, 12.0f, drawing.Gradient(Lighter(color, 0.24f), color, 8.0f, 70.0f));
        drawing.Glint({52.0f, 17.0f}, {5.5f, 3.2f});
        // The tails and folds reach 62 units inward, within the borders of 72, so only the middle
        // 32 of the 176 units stretch.
        return drawing.Finish({72.0f, 0.0f, 72.0f, 0.0f});
    });
}

SpritePtr Badge(Color color) {
    return Once(color, [=] {
        Drawing drawing({38.0f, 36.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 18.0f, Drawing::Flat(Ink));
        drawing.Box(3.5f, 3.5f, 3.5f, 18.0f, drawing.Gradient(Lighter(color, 0.3f), Deeper(color, 0.1f), 4.0f, 30.0f));
        return drawing.Finish({18.0f, 17.5f, 18.0f, 17.5f});
    });
}

SpritePtr Chip(Color rim) {
    return Once(rim, [=] {
        Drawing drawing({44.0f, 44.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 22.0f, Drawing::Flat(rim));
        drawing.Box(4.0f, 4.0f, 4.0f, 18.0f, Drawing::Flat(Ink.WithAlpha(0.86f)));
        return drawing.Finish(SliceBorder::All(21.0f));
    });
}

SpritePtr Card() {
    return Once(White, [] {
        Drawing drawing({64.0f, 96.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 24.0f, Drawing::Flat(Lighter(Ink, 0.04f)));
        drawing.Box(Outline, Outline, Outline, 20.0f, Drawing::Flat(Color::Hex(0xbc9cb0)));
        drawing.Box(Outline, Outline, Outline + 5.0f, 20.0f, Drawing::Flat(White));
        drawing.Box(10.0f, 10.0f, 15.0f, 14.0f,
                    drawing.Gradient(Color::Hex(0xc4a8bc), Color::Hex(0xf0e6ec), 10.0f, 80.0f));
        return drawing.Finish({26.0f, 31.0f, 26.0f, 26.0f});
    });
}

SpritePtr BarFill() {
    return Once(White, [] {
        Drawing drawing({34.0f, 32.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 16.0f, Drawing::Flat(Color::Hex(0xc4c0cc)));
        drawing.Box(0.5f, 0.0f, 6.0f, 15.0f, drawing.Gradient(White, Color::Hex(0xf0f0f0), 8.0f, 26.0f));
        return drawing.Finish({16.0f, 15.5f, 16.0f, 15.5f});
    });
}

SpritePtr Capsule() {
    return Once(White, [] {
        Drawing drawing({66.0f, 66.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 32.0f, Drawing::Flat(White));
        return drawing.Finish(SliceBorder::All(32.0f));
    });
}

SpritePtr Rounded() {
    return Once(White, [] {
        Drawing drawing({44.0f, 44.0f});
        drawing.Box(0.0f, 0.0f, 0.0f, 20.0f, Drawing::Flat(White));
        return drawing.Finish(SliceBorder::All(21.0f));
    });
}

SpritePtr Highlight() {
    return Once(White, [] {
        Drawing drawing({64.0f, 64.0f});
        // The stroke of 7 straddles the box edge, from 0.5 to 7.5 units inside the picture. A
        // smaller inset would cut it off.
        drawing.Box(4.0f, 4.0f, 4.0f, 25.0f, R"(fill="none")" + Drawing::Edge(White, 7.0f));
        return drawing.Finish(SliceBorder::All(30.0f));
    });
}

SpritePtr Vignette() {
    return Once(White, [] {
        return Painted(256, SliceBorder::All(126.0f), [](Vec2 at) {
            // Squaring keeps the middle clear for longer: at a distance of 0.52 the depth is 0.5
            // and the alpha 0.25.
            const float depth = Math::InverseLerp(0.04f, 1.0f, Math::Length(at));
            return depth * depth;
        });
    });
}

SpritePtr Ball(Color color) {
    return Once(color, [=] {
        Drawing drawing = Glossy({80.0f, 80.0f}, 40.0f, color);
        drawing.Glint({23.0f, 19.0f}, {6.0f, 3.4f});
        return drawing.Finish();
    });
}

SpritePtr Sunburst() {
    return Once(White, [] {
        return Painted(256, {}, [](Vec2 at) {
            constexpr float Rays = 12.0f;
            const float distance = Math::Length(at);
            // The ray count must be whole, or the pattern would break where the angle jumps from
            // pi to -pi. The swing grows with distance, so rays are blurred near the centre and
            // crisp farther out.
            const float ray = Math::SmoothStep(0.5f + std::cos(std::atan2(at.y, at.x) * Rays) * distance * 4.0f);
            const float core = Math::SmoothStep(1.0f - distance * 1.7f);
            // Gaps between rays keep a strength of 0.16, the core is filled evenly, and the first
            // factor reaches zero at distance 1, so no ray is cut by the edge of the texture.
            return Math::SmoothStep((1.0f - distance) * 1.6f) * Math::Lerp(0.16f + 0.84f * ray, 1.0f, core);
        });
    });
}

SpritePtr Fade() {
    return Once(White, [] { return Painted(64, {}, [](Vec2 at) { return Math::SmoothStep(0.5f - at.y * 0.5f); }); });
}

SpritePtr Tail(Color color) {
    return Once(color, [=] {
        Drawing drawing({48.0f, 36.0f});
        // The dark shape starts 10 units down and shows only along the slopes. The colour above it
        // runs the full width, so the tail can overlap a sheet's edge without a line between them.
        drawing.Path("M1 10H47L27 33Q24 36 21 33Z", Drawing::Flat(Ink));
        drawing.Path("M0 0H48V3L24 29L0 3Z", Drawing::Flat(color));
        return drawing.Finish();
    });
}

SpritePtr Blank() {
    return Once(White, [] { return Painted(4, {}, [](Vec2) { return 0.0f; }); });
}

SpritePtr Wallpaper() {
    return Once(White, [] {
        Drawing drawing({128.0f, 128.0f});
        // The star spans 8 to 56 and the diamond 82 to 110 on both axes. Neither touches the
        // tile's edge, so repeated tiles show no seams.
        drawing.Path("M32 8Q36 28 56 32Q36 36 32 56Q28 36 8 32Q28 28 32 8Z M96 82L110 96L96 110L82 96Z",
                     Drawing::Flat(White));
        return drawing.Finish();
    });
}

}  // namespace Zentoria::Content::kit::skin
