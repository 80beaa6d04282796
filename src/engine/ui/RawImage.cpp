#include "engine/ui/RawImage.h"

namespace Engine {

namespace {

/// Beyond this many repeats along an axis the rest of the rectangle stays empty.
constexpr int MaxTiles = 64;

}  // namespace

void RawImage::SetTexture(TexturePtr texture) {
    _texture = std::move(texture);
}

void RawImage::SetUvRect(const Rect& uv) {
    if (uv != _uvRect) {
        _uvRect = uv;
        MarkMeshDirty();
    }
}

// Textures share an atlas, where the sampler cannot repeat them, so each repeat is a quad of its own.
void RawImage::BuildMesh(GraphicMesh& mesh) {
    const Rect area = GetRect().LocalRect();
    if (_uvRect.Width() <= 0.0f || _uvRect.Height() <= 0.0f) {
        mesh.AddQuad(area, _uvRect, GetColor());
        return;
    }
    const auto toArea = [&](Vec2 uv) { return area.min + (uv - _uvRect.min) / _uvRect.Size() * area.Size(); };
    const Vec2 firstTile = glm::floor(_uvRect.min);
    const Vec2 tiles = glm::min(glm::ceil(_uvRect.max) - firstTile, Vec2(MaxTiles));
    for (int row = 0; row < Math::Truncate(tiles.y); ++row) {
        for (int column = 0; column < Math::Truncate(tiles.x); ++column) {
            const Vec2 tile = firstTile + Vec2(column, row);
            const Rect shown{glm::max(tile, _uvRect.min), glm::min(tile + 1.0f, _uvRect.max)};
            mesh.AddQuad({toArea(shown.min), toArea(shown.max)}, {shown.min - tile, shown.max - tile}, GetColor());
        }
    }
}

}  // namespace Engine
