/*
 * Turns a sprite, a size and a node into what the draw queue takes: a scaled matrix for one on the
 * ground or upright, a position and size for one that faces the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(SpritePtr sprite, Vec2 size, Facing facing)
    : Renderer({.shading = Shading::Unlit, .blend = Blend::Alpha}),
      _sprite(std::move(sprite)),
      _size(size),
      _facing(facing) {}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    // The size decides the box by which a static renderer is filed.
    Refile();
}

Bounds SpriteRenderer::WorldBounds() const {
    // A negative size mirrors the sprite but must not turn its box inside out.
    const Vec2 half = glm::abs(_size) * 0.5f;
    // One that faces the camera can turn any way, so the larger half counts along all three axes:
    // 2 by 1 gives 1 each way.
    const Vec3 extents = _facing == Facing::Ground    ? Vec3(half.x, 0.0f, half.y)
                         : _facing == Facing::Upright ? Vec3(half, 0.0f)
                                                      : Vec3(std::max(half.x, half.y));
    return Bounds::Around({}, extents).Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(DrawQueue& queue) const {
    if (!_sprite) {
        return;
    }
    const Mat4& node = GetNode().LocalToWorld();
    const Blend blend = GetMaterial().blend;
    switch (_facing) {
        case Facing::Ground:
            // The sprite's height runs along the node's z axis, so 2 by 4 covers 2 along x and 4
            // along z. The third axis is minus y to keep the handedness.
            queue.AddGroundSprite(*_sprite, {node[0] * _size.x, node[2] * _size.y, -node[1], node[3]}, GetColor(),
                                  blend, _sortingOrder);
            break;
        case Facing::Upright:
            queue.AddSprite(*_sprite, {node[0] * _size.x, node[1] * _size.y, node[2], node[3]}, GetColor(), blend);
            break;
        case Facing::Camera:
            // Only the node's position and scale count here; its rotation is left out.
            queue.AddBillboard(*_sprite, Vec3(node[3]), _size * Vec2(GetNode().WorldScale()), 0.0f, GetColor(), blend);
            break;
    }
}

}  // namespace Engine
