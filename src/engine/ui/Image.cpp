/*
 * Turns a sprite, an image type and a fill into triangles. `BuildMesh` picks one of three shapes:
 * nine slices for a sprite with borders, a fan for a radial fill, or a single quad. Straight fills
 * cut the rectangle before it becomes quads. The setters mark the mesh dirty only when a value
 * really changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Layout.h"

namespace Engine {

namespace {

constexpr Rect WholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// The part of a rectangle that a straight fill leaves.
Rect Cut(Rect rect, Image::Fill fill, float amount) {
    // A rectangle 200 wide at an amount of 0.25 hides 150 and keeps 50. Images that are not filled
    // come with an amount of 1, which hides nothing whichever case is taken.
    const Vec2 hidden = rect.Size() * (1.0f - amount);
    switch (fill) {
        case Image::Fill::FromRight: rect.min.x += hidden.x; break;
        case Image::Fill::FromBottom: rect.max.y -= hidden.y; break;
        case Image::Fill::FromTop: rect.min.y += hidden.y; break;
        default: rect.max.x -= hidden.x; break;
    }
    return rect;
}

Rect FitAspect(const Rect& rect, Vec2 nativeSize, Vec2 pivot) {
    // A 50 by 50 sprite in a 200 by 100 rectangle has room for 4 and 2 times its size. The smaller
    // gives 100 by 100, and a centred pivot leaves 50 free on each side.
    const Vec2 room = rect.Size() / nativeSize;
    const Vec2 size = nativeSize * std::min(room.x, room.y);
    const Vec2 min = rect.min + (rect.Size() - size) * pivot;
    return {min, min + size};
}

/// Nine quads over `area`, which is all or part of a rectangle of `fullSize`.
void AddSlices(GraphicMesh& mesh, const Rect& area, Vec2 fullSize, const Sprite& sprite, float scale, Color color) {
    const Vec2 low(sprite.Border().left, sprite.Border().bottom);
    const Vec2 high(sprite.Border().right, sprite.Border().top);
    // The floor avoids a division by zero when an axis has no borders.
    const Vec2 borders = glm::max(low + high, Vec2(1e-3f));
    // Corners shrink alike on both axes, so that they stay round; only a nearly empty fill squeezes them.
    scale = std::min({scale, fullSize.x / borders.x, fullSize.y / borders.y});
    // The scale above uses the full size, so corners keep their size while a fill shrinks the
    // area. Once the area is narrower than its borders, that axis alone is squeezed: borders of 40
    // in a width of 10 give 0.25.
    const Vec2 scales = glm::min(Vec2(scale), area.Size() / borders);

    const std::array<Vec2, 4> edges{area.min, area.min + low * scales, area.max - high * scales, area.max};
    // Texture coordinates ignore the scale: a border of 16 on a sprite of 64 ends at 0.25 however
    // large it is drawn.
    const std::array<Vec2, 4> uvs{Vec2(0.0f), low / sprite.NativeSize(), 1.0f - high / sprite.NativeSize(), Vec2(1.0f)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            // Slices without a visible size are dropped, such as those of a missing border.
            if (slice.Width() > 1e-3f && slice.Height() > 1e-3f) {
                mesh.AddQuad(slice, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, color);
            }
        }
    }
}

/// A fan from the centre that starts at the top and has a corner every eighth of a turn.
void AddSector(GraphicMesh& mesh, const Rect& area, float turns, bool clockwise, Color color) {
    // The same pair from 0 to 1 places the corner in the area and in the texture.
    const auto add = [&](Vec2 uv) { mesh.vertices.push_back({area.min + uv * area.Size(), uv, color}); };
    add(Align::Center);
    add(Align::Top);
    // The last step stops at the exact amount: 0.3 turns need three steps, ending at 0.125, 0.25
    // and 0.3.
    for (int eighth = 1; eighth <= Math::CeilToInt(turns * 8.0f); ++eighth) {
        const float angle = std::min(static_cast<float>(eighth) / 8.0f, turns) * 2.0f * Math::Pi;
        const Vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from the circle out to the edge of the
        // rectangle, so an eighth of a turn lands exactly in a corner.
        add(Align::Center + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        // Joins the centre, the previous point and the new one. The indices count from 0, so the
        // mesh must be empty beforehand.
        for (const int corner : {0, eighth, eighth + 1}) {
            mesh.indices.push_back(static_cast<std::uint16_t>(corner));
        }
    }
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    // The layout is affected only if the node takes its size from its content.
    if (Change(_sprite, std::move(sprite)) && GetRect().GetParts().sizeToContent) {
        Layout::MarkDirty(GetRect());
    }
}

void Image::SetType(Type type) {
    Change(_type, type);
}

void Image::SetFillMethod(Fill fill) {
    Change(_fill, fill);
}

void Image::SetFillAmount(float amount) {
    // Written so that a NaN fails the comparison and becomes 0.
    Change(_fillAmount, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f);
}

void Image::SetPreservesAspect(bool preserves) {
    Change(_preservesAspect, preserves);
}

void Image::SetBorderScale(float scale) {
    Change(_borderScale, scale);
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRect().SetSize(_sprite->NativeSize());
    }
}

const Texture* Image::GetTexture() const {
    return _sprite ? _sprite->GetTexture().get() : nullptr;
}

float Image::PreferredSize(Axis axis) {
    return _sprite ? _sprite->NativeSize()[axis] : Graphic::PreferredSize(axis);
}

void Image::BuildMesh(GraphicMesh& mesh) {
    Rect area = GetRect().LocalRect();
    const float amount = _type == Type::Filled ? _fillAmount : 1.0f;
    if (area.Width() <= 0.0f || area.Height() <= 0.0f || amount <= 0.0f) {
        return;
    }
    const bool isRadial = _type == Type::Filled && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise);
    // Simple and radial images ignore the borders, and sliced ones ignore `_preservesAspect`.
    if (_sprite && _type != Type::Simple && !isRadial && !_sprite->Border().IsEmpty()) {
        AddSlices(mesh, Cut(area, _fill, amount), area.Size(), *_sprite, _borderScale, GetColor());
        return;
    }
    if (_sprite && _preservesAspect) {
        area = FitAspect(area, _sprite->NativeSize(), Align::Center);
    }
    if (isRadial) {
        AddSector(mesh, area, amount, _fill == Fill::Clockwise, GetColor());
    } else {
        // The texture is cut by the same share as the area, so a fill uncovers the picture without
        // squeezing it.
        mesh.AddQuad(Cut(area, _fill, amount), Cut(WholeTexture, _fill, amount), GetColor());
    }
}

}  // namespace Engine
