#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite in the world, centred on its node: blob shadows, range circles, marks on the ground, glows.
/// The sprite has to fit the atlas (`Atlas::MaxTextureSize`).
///
///     node.Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc),
///     Vec2(1.2f)).SetColor(Color::Black().WithAlpha(0.3f));
class SpriteRenderer final : public Renderer {
public:
    enum class Facing {
        Ground,  ///< In the node's xz plane, its top toward +z; under every other effect, and never lost in the ground.
        Upright,  ///< In the node's xy plane.
        Camera,
    };

    explicit SpriteRenderer(SpritePtr sprite = nullptr, Vec2 size = Vec2(1.0f), Facing facing = Facing::Ground);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// In the node's units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// Among ground sprites the higher order lies on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;

private:
    SpritePtr _sprite;
    Vec2 _size;
    Facing _facing;
    int _sortingOrder = 0;
};

}  // namespace Engine
