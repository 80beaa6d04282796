#pragma once

#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What one camera sees of the world in one frame. `Renderer::Draw` adds to it; it drops what is out of sight, and
/// sorts the rest into three lists of one draw call each, whatever the meshes, sprites and materials.
/// Meshes and sprites must outlive the frame.
class DrawQueue {
public:
    /// Everything about the picture but its contents.
    struct Setup {
        Viewpoint viewpoint;
        glm::ivec2 size{1, 1};
        const Texture* target = nullptr;
        Color clearColor = Color::Clear();
        LayerMask layers = Layers::All;
        Lighting lighting;
        Vec4 focus;                 ///< See `Camera::FocusSphere`.
        float outlineWidth = 2.5f;  ///< Pixels.
        bool isIcon = false;        ///< Outlines all that is opaque, and leaves out ground sprites.
    };

    struct Element {
        const Mesh* mesh = nullptr;
        const AtlasPlace* sprite = nullptr;  ///< Null for a plain mesh.
        Mat4 matrix;                         ///< To the world, less the viewpoint's position.
        Material material;
        bool onGround = false;
    };

    const Setup& GetSetup() const { return _setup; }
    const Viewpoint& GetViewpoint() const { return _setup.viewpoint; }
    /// For skipping a whole group at once.
    bool Sees(const Bounds& worldBounds) const { return _frustum.Sees(worldBounds); }
    bool SeesShadowOf(const Bounds& worldBounds) const;

    void AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material);
    /// The same, for a caller that keeps the mesh's box in the world.
    void AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, const Bounds& worldBounds);
    /// The sprite on the unit square around the origin of the matrix's xy plane. Sprites are unlit and never opaque.
    void AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend = Blend::Alpha);
    /// The same, for what lies on the ground: under all that is translucent, by ascending order.
    void AddGroundSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend, int order);
    /// A sprite that faces the camera, turned anticlockwise by `roll`.
    void AddBillboard(const Sprite& sprite, Vec3 center, Vec2 size, float roll, Color color,
                      Blend blend = Blend::Alpha);
    /// A sprite that faces the camera as well as it can while its height lies along `axis`: sparks, rain, beams.
    void AddStreak(const Sprite& sprite, Vec3 center, Vec3 axis, float width, Color color, Blend blend = Blend::Alpha);

    // For whoever makes a picture

    /// Empties it and keeps the memory.
    void Begin(const Setup& setup);
    void End();

    /// One of the three draw calls.
    struct Pass {
        struct Entry {
            float key;
            int piece;
        };

        std::vector<Entry> entries;
        int triangles = 0;
    };

    const std::vector<Element>& Pieces() const { return _pieces; }
    const Pass& Shadows() const { return _shadows; }
    const Pass& Opaque() const { return _opaque; }
    const Pass& Translucent() const { return _translucent; }
    /// Around the shadow casters, in the world.
    const Bounds& CasterBounds() const { return _casterBounds; }

private:
    void Push(const Mesh& mesh, const Mat4& localToWorld, const Material& material);
    bool PushSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, Blend blend);
    void Enter(Pass& pass, float key);
    float DepthOf(Vec3 world) const { return Math::Dot(world - _setup.viewpoint.position, _forward); }

    Setup _setup;
    Frustum _frustum;
    Vec3 _right;
    Vec3 _up;
    Vec3 _forward;
    Vec3 _shadowPerHeight;
    std::vector<Element> _pieces;
    Pass _shadows;
    Pass _opaque;
    Pass _translucent;
    Bounds _casterBounds;
};

}  // namespace Engine
