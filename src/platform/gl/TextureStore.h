#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Atlas.h"
#include "platform/gl/Gl.h"

namespace Platform {

/// The pixels behind the engine's textures, made when they are first needed. All of them are premultiplied.
class TextureStore {
public:
    /// Gives a premultiplied picture of a model.
    using Photographer = std::function<Engine::Bitmap(const Engine::Texture::Model&)>;

    explicit TextureStore(Photographer photograph) : _photograph(std::move(photograph)) {}

    /// Fills the places that the atlas has given out since the last call, and binds it. This may draw.
    void UpdateAtlas();
    /// For a texture outside the atlas. The first call may draw.
    const Gl::Target& Own(const Engine::Texture& texture);

private:
    struct OwnTexture {
        std::weak_ptr<const Engine::Texture> source;
        std::unique_ptr<Gl::Target> target;
    };

    Engine::Bitmap MakePixels(const Engine::Texture& texture) const;
    void GrowAtlas(int pages);
    void Upload(const Engine::Atlas::Entry& entry, const Engine::Bitmap& pixels) const;

    Photographer _photograph;
    Gl::Texture _atlas;
    int _pages = 0;
    std::size_t _filledEntries = 0;
    std::vector<OwnTexture> _own;
};

}  // namespace Platform
