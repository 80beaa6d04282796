/*
 * Drops what one camera cannot see and files the rest as pieces, which three passes refer to by
 * index. `Begin` must come first, since the adding methods use the frustum, camera axes and shadow
 * direction it works out. A piece is pushed before it is entered, because `Enter` refers to the
 * last one, and an opaque mesh can be in both the opaque and the shadow pass. `End` sorts the
 * translucent pass, while the others keep the order of adding.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

/// Sorts before the negated depth of anything in sight.
constexpr float GroundKey = -1e6f;
/// How far below a caster its shadow is still looked for.
constexpr float ShadowDrop = 1.0f;
/// A lower sun would throw shadows across the whole stage.
constexpr float MinSunSteepness = 0.2f;

Mat4 Basis(Vec3 x, Vec3 y, Vec3 z, Vec3 origin) {
    return {Vec4(x, 0.0f), Vec4(y, 0.0f), Vec4(z, 0.0f), Vec4(origin, 1.0f)};
}

}  // namespace

void DrawQueue::Begin(const Setup& setup) {
    _setup = setup;
    _setup.lighting.sunDirection = Math::Normalize(setup.lighting.sunDirection);
    _frustum = Frustum(setup.viewpoint);
    _right = setup.viewpoint.rotation * Math::Right;
    _up = setup.viewpoint.rotation * Math::Up;
    _forward = setup.viewpoint.rotation * Math::Forward;
    // How far a shadow moves for each unit of height: a direction of (0.6, -0.8, 0) gives (0.75,
    // -1, 0). With y at -0.1 the divisor is held at 0.2, which halves the throw.
    _shadowPerHeight = _setup.lighting.sunDirection / std::max(-_setup.lighting.sunDirection.y, MinSunSteepness);
    _pieces.clear();
    _casterBounds = {};
    for (Pass* pass : {&_shadows, &_opaque, &_translucent}) {
        pass->entries.clear();
        pass->triangles = 0;
    }
}

void DrawQueue::End() {
    // Keys are negated depths, so a piece 10 away (-10) comes before one 2 away (-2). Equal keys
    // go by piece, which keeps the order of adding although the sort is not stable.
    std::ranges::sort(_translucent.entries, [](const Pass::Entry& a, const Pass::Entry& b) {
        return std::tie(a.key, a.piece) < std::tie(b.key, b.piece);
    });
}

bool DrawQueue::SeesShadowOf(const Bounds& worldBounds) const {
    // A box 2 high is swept along 3 units of fall.
    return _frustum.Sees(worldBounds, _shadowPerHeight * (worldBounds.Size().y + ShadowDrop));
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material) {
    // Tested here as well, to spare an invisible mesh the transformation of its bounds.
    if (material.color.a > 0.0f && material.cutoff < 1.0f) {
        AddMesh(mesh, localToWorld, material, mesh.GetBounds().Transformed(localToWorld));
    }
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, const Bounds& bounds) {
    if (material.color.a <= 0.0f || material.cutoff >= 1.0f) {
        return;
    }
    // An `Opaque` blend with an alpha below 1 counts as translucent and casts no shadow.
    const bool solid = material.blend == Blend::Opaque && material.color.a >= 1.0f;
    const bool seen = Sees(bounds);
    // A caster out of sight is kept while its shadow may be in sight. It then enters the shadow
    // pass alone.
    const bool casts =
        solid && material.castsShadow && _setup.lighting.shadowStrength > 0.0f && (seen || SeesShadowOf(bounds));
    // The size also tells a matrix that is not a number.
    if ((!seen && !casts) || !(Math::SqrLength(bounds.Size()) > 0.0f)) {
        return;
    }
    Push(mesh, localToWorld, material);
    if (seen) {
        Enter(solid ? _opaque : _translucent, -DepthOf(bounds.Center()));
    }
    if (casts) {
        Enter(_shadows, 0.0f);
        _casterBounds.Include(bounds);
    }
}

void DrawQueue::AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend) {
    if (PushSprite(sprite, localToWorld, color, blend)) {
        Enter(_translucent, -DepthOf(Vec3(localToWorld[3])));
    }
}

void DrawQueue::AddGroundSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend, int order) {
    if (!_setup.isIcon && PushSprite(sprite, localToWorld, color, blend)) {
        // Relies on `PushSprite` having just added the last piece.
        _pieces.back().onGround = true;
        // Order 3 gives -999997, still far before a sprite 1000 away at -1000.
        Enter(_translucent, GroundKey + static_cast<float>(order));
    }
}

void DrawQueue::AddBillboard(const Sprite& sprite, Vec3 center, Vec2 size, float roll, Color color, Blend blend) {
    const float sine = std::sin(roll * Math::DegToRad);
    const float cosine = std::cos(roll * Math::DegToRad);
    // Turns the camera's axes within the picture: a roll of 90 makes right the old up, and up the
    // old left.
    const Vec3 right = _right * cosine + _up * sine;
    const Vec3 up = _up * cosine - _right * sine;
    AddSprite(sprite, Basis(right * size.x, up * size.y, _forward, center), color, blend);
}

void DrawQueue::AddStreak(const Sprite& sprite, Vec3 center, Vec3 axis, float width, Color color, Blend blend) {
    const Vec3 across = Math::Normalize(Math::Cross(axis, _forward));
    AddSprite(sprite, Basis(across * width, axis, _forward, center), color, blend);
}

void DrawQueue::Push(const Mesh& mesh, const Mat4& localToWorld, const Material& material) {
    Element& piece = _pieces.emplace_back(&mesh, nullptr, localToWorld, material, false);
    // Only the translation changes; the 0 leaves its w alone.
    piece.matrix[3] -= Vec4(_setup.viewpoint.position, 0.0f);
    piece.material.outline |= _setup.isIcon;
}

bool DrawQueue::PushSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend) {
    const Mesh& quad = *Mesh::Quad();
    const Bounds bounds = quad.GetBounds().Transformed(localToWorld);
    // Written as not greater than zero so that a size that is not a number is refused too.
    if (color.a <= 0.0f || !(Math::SqrLength(bounds.Size()) > 0.0f) || !Sees(bounds)) {
        return false;
    }
    const std::optional<AtlasPlace>& place = sprite.GetTexture()->PlaceInAtlas();
    // A null `sprite` would mark the piece as a plain mesh, so a sprite without a place is refused
    // before the push.
    if (!place) {
        return false;
    }
    Push(quad, localToWorld,
         {.color = color, .shading = Shading::Unlit, .blend = blend == Blend::Additive ? blend : Blend::Alpha});
    // Keeps the address of the place, not a copy.
    _pieces.back().sprite = &*place;
    return true;
}

void DrawQueue::Enter(Pass& pass, float key) {
    // An index, because a pointer would dangle once `_pieces` grows and moves its elements.
    pass.entries.push_back({key, static_cast<int>(_pieces.size()) - 1});
    pass.triangles += _pieces.back().mesh->TriangleCount();
}

}  // namespace Engine
