/*
 * Pairs each kind of picture source with a size in a shared `Texture`, and fetches its atlas place
 * on first demand, running no recipe here.
 */
#include "engine/render/Texture.h"

#include "engine/render/Atlas.h"

namespace Engine {

namespace {

// Each side is at least 1, so 0 by 40 becomes 1 by 40.
TexturePtr Make(int width, int height, Texture::Source source) {
    return std::make_shared<Texture>(glm::max(glm::ivec2(width, height), 1), std::move(source));
}

}  // namespace

TexturePtr Texture::FromPainter(int width, int height, Painter paint) {
    return Make(width, height, std::move(paint));
}

TexturePtr Texture::FromBitmap(Bitmap image) {
    const glm::ivec2 size = image.Size();
    return FromPainter(size.x, size.y, [image = std::move(image)] { return image; });
}

TexturePtr Texture::FromSvg(std::string text, int width, int height) {
    return Make(width, height, Svg{std::move(text)});
}

TexturePtr Texture::FromModel(std::shared_ptr<Template> model, const IconView& view) {
    return Make(view.size, view.size, Model{[model = std::move(model)] { return model; }, view});
}

TexturePtr Texture::MakeTarget(int width, int height) {
    return Make(width, height, Target{});
}

// `_placed` is set even when no place results, so `PlaceInAtlas` does not ask again.
// `shared_from_this` needs a `shared_ptr` owner, which `Make` provides.
void Texture::JoinAtlas() const {
    _placed = true;
    if (!std::holds_alternative<Target>(_source)) {
        _place = Atlas::Shared().Add(shared_from_this());
    }
}

}  // namespace Engine
