/*
 * Makes sprites from textures, SVG text, models and painted shapes, and registers those that are
 * loaded by path. A built-in shape is painted as alpha on white when `Of` is first asked for it,
 * and is then kept. `Register` wraps a maker so that its sprite is made once and named, and
 * `RegisterIcon` builds on that with a picture of a template.
 */
#include "engine/render/Sprite.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {

// Sizes the array in `Of`, so `Diamond` has to stay the last shape.
constexpr std::size_t ShapeCount = static_cast<std::size_t>(Sprite::Shape::Diamond) + 1;

/// How far the point lies inside a five-pointed star that touches the unit circle.
float InsideStar(Vec2 point) {
    constexpr float sector = 2.0f * Math::Pi / 5.0f;
    // Folds the point into half of a 72 degree sector, measured from straight up: 0 is a tip and
    // 36 a notch. A point at 80 degrees becomes 8.
    const float angle = std::abs(Math::Repeat(std::atan2(point.x, point.y) + sector / 2.0f, sector) - sector / 2.0f);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Math::Length(point);
    const Vec2 tip(0.0f, 0.98f);
    const Vec2 edge = Math::Normalize(Vec2(std::sin(sector / 2.0f), std::cos(sector / 2.0f)) * 0.5f - tip);
    // The distance from the line between tip and notch, positive inside; the centre gives about
    // 0.45.
    return Math::Dot(folded - tip, Vec2(edge.y, -edge.x));
}

/// `point` runs -1..1 and `pixel` is the width of one in the same units.
float Coverage(Sprite::Shape shape, Vec2 point, float pixel) {
    const float radius = Math::Length(point);
    const Vec2 side = glm::abs(point);
    // Fades over the outermost 1.5 pixels inside the shape, so nothing spills over its edge: 0 on
    // the edge, 0.5 at 0.75 pixels, 1 from 1.5 on.
    const auto edge = [pixel](float inside) { return Math::Clamp01(inside / (1.5f * pixel)); };
    switch (shape) {
        case Sprite::Shape::Square: return 1.0f;
        case Sprite::Shape::Disc: return edge(1.0f - radius);
        // Solid up to a radius of 0.6, half gone at 0.8.
        case Sprite::Shape::SoftDisc: return Math::SmoothStep((1.0f - radius) / 0.4f);
        case Sprite::Shape::Glow: return Math::SmoothStep(1.0f - radius) * Math::Clamp01(1.2f - radius);
        // The band is 0.08 wide, which is about 15 pixels at a size of 376 but under 5 at 120.
        case Sprite::Shape::Ring: return edge(1.0f - radius) * edge(radius - 0.92f);
        // The power below 1 bends the sides inwards to four thin points: (0.5, 0.5) sums to 1.32
        // and is outside, while it lies right on the edge of the diamond.
        case Sprite::Shape::Spark: return edge(1.0f - std::pow(side.x, 0.6f) - std::pow(side.y, 0.6f));
        case Sprite::Shape::Star: return edge(InsideStar(point));
        case Sprite::Shape::Diamond: return edge(1.0f - side.x - side.y);
    }
    return 0.0f;
}

SpritePtr MakeShape(Sprite::Shape shape) {
    // Discs and rings also mark whole areas of the ground.
    const int size = shape == Sprite::Shape::Disc || shape == Sprite::Shape::Ring ? 376 : 120;
    return Sprite::FromTexture(Texture::FromPainter(size, size, [shape, size] {
        return Bitmap::Paint(size, size, [shape, size](Vec2 uv) {
            return Color::White().WithAlpha(Coverage(shape, uv * 2.0f - 1.0f, 2.0f / static_cast<float>(size)));
        });
    }));
}

}  // namespace

SpritePtr Sprite::FromTexture(TexturePtr texture, SliceBorder border) {
    // Read before the call below, whose arguments may be evaluated in any order, so the texture
    // could already be moved from.
    const Vec2 size(texture->Size());
    return std::make_shared<Sprite>(std::move(texture), size, border);
}

SpritePtr Sprite::FromSvg(std::string text, Vec2 nativeSize, SliceBorder border, float density) {
    // Density changes only the pixels: 64 units at density 2 give 128 pixels, and the sprite still
    // measures 64.
    const Vec2 pixels = nativeSize * density;
    return std::make_shared<Sprite>(
        Texture::FromSvg(std::move(text), Math::CeilToInt(pixels.x), Math::CeilToInt(pixels.y)), nativeSize, border);
}

SpritePtr Sprite::FromModel(std::shared_ptr<Template> model, const IconView& view) {
    return FromTexture(Texture::FromModel(std::move(model), view));
}

const SpritePtr& Sprite::Of(Shape shape) {
    static std::array<SpritePtr, ShapeCount> shapes;
    SpritePtr& sprite = shapes[static_cast<std::size_t>(shape)];
    if (!sprite) {
        sprite = MakeShape(shape);
    }
    return sprite;
}

// "Icons/Wood" gives the name "Wood"; a path without a slash is used whole, since `npos + 1` wraps
// to 0. `kept` is a shared pointer so that copies of the function share one sprite.
void Sprite::Register(std::string_view path, std::function<SpritePtr()> make) {
    // The atlas keeps a texture for good, so one that was unloaded and made again would only take a second place.
    Resources::Register<Sprite>(path, [name = std::string(path.substr(path.rfind('/') + 1)), make = std::move(make),
                                       kept = std::make_shared<SpritePtr>()] {
        if (!*kept) {
            // A null result is not kept, so the next call tries again. The sprite is copied before
            // it is named, because the maker may return one that others share, such as a shape
            // from `Of`.
            if (const SpritePtr made = make()) {
                *kept = std::make_shared<Sprite>(*made);
                (*kept)->_name = name;
            }
        }
        return *kept;
    });
}

void Sprite::RegisterIcon(std::string_view path, std::string_view templatePath, const IconView& view) {
    const auto load = [model = std::string(templatePath)] {
        TemplatePtr found = Template::Load(model);
        if (!found) {
            Log::Error("[Sprite] There is no template \"{}\" to make an icon of", model);
        }
        return found;
    };
    Register(path, [load, view] {
        return FromTexture(std::make_shared<Texture>(glm::ivec2(view.size), Texture::Model{load, view}));
    });
}

SpritePtr Sprite::Load(std::string_view path) {
    return Resources::Load<Sprite>(path);
}

}  // namespace Engine
