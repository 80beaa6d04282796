#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A whole texture, such as a camera's picture or a repeating pattern.
class RawImage : public Graphic {
public:
    const Texture* GetTexture() const override { return _texture.get(); }
    void SetTexture(TexturePtr texture);

    /// The part of the texture that is shown, from its lower left; the unit square by default.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    TexturePtr _texture;
    Rect _uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace Engine
