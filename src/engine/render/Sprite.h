#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The margins of a sliced sprite that do not stretch, in the units of its native size.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr SliceBorder All(float width) { return {width, width, width, width}; }
    bool IsEmpty() const { return left + bottom + right + top <= 0.0f; }
};

/// A texture as the interface, the ground and particles show it. Sprites share an atlas, and so a draw call.
///
///     Sprite::RegisterIcon("Icons/Wood", "Models/Items/Wood");
///     Sprite::RegisterIcon("Icons/Sword", "Models/Weapons/Sword", {.yaw = 0, .pitch = 0, .roll = 45});
///     Sprite::Register("Icons/Gear", [] { return Sprite::FromSvg(GearSvg(), {64, 64}); });
class Sprite {
public:
    /// White shapes that fill their square, made to be tinted.
    enum class Shape { Square, Disc, SoftDisc, Glow, Ring, Spark, Star, Diamond };

    Sprite(TexturePtr texture, Vec2 nativeSize, SliceBorder border = {})
        : _texture(std::move(texture)), _nativeSize(nativeSize), _border(border) {}

    /// One unit to a pixel.
    static SpritePtr FromTexture(TexturePtr texture, SliceBorder border = {});
    /// Rasterised at `density` pixels to the unit.
    static SpritePtr FromSvg(std::string text, Vec2 nativeSize, SliceBorder border = {}, float density = 2.0f);
    static SpritePtr FromModel(std::shared_ptr<Template> model, const IconView& view = {});
    static const SpritePtr& Of(Shape shape);

    /// The sprite is made at the first `Load` and named after the last part of its path.
    static void Register(std::string_view path, std::function<SpritePtr()> make);
    /// The picture of the template registered at `templatePath`.
    static void RegisterIcon(std::string_view path, std::string_view templatePath, const IconView& view = {});
    /// Null when there is none.
    static SpritePtr Load(std::string_view path);

    const std::string& Name() const { return _name; }
    const TexturePtr& GetTexture() const { return _texture; }
    /// In canvas units.
    Vec2 NativeSize() const { return _nativeSize; }
    const SliceBorder& Border() const { return _border; }

private:
    std::string _name;
    TexturePtr _texture;
    Vec2 _nativeSize;
    SliceBorder _border;
};

}  // namespace Engine
