#pragma once

#include <optional>
#include <span>

#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Looks along its node's +z. One with a target draws into that; of the others, `Main` draws the screen.
/// One with an empty layer mask, such as the interface's, draws nothing and only converts positions.
class Camera final : public Component {
public:
    struct SightLine {
        Vec3 origin;
        Vec3 direction;
    };

    ~Camera() override;

    /// The last enabled of the cameras that have some layer and no target; or null.
    static Camera* Main();
    static std::span<Camera* const> AllEnabled();

    /// From bottom to top.
    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    /// A picture narrower than this shape (width over height) sees as far to the sides as one of this shape would,
    /// and more above and below than the field of view. 0, the default, keeps the field of view at every shape.
    float NarrowestAspect() const { return _narrowestAspect; }
    void SetNarrowestAspect(float aspect) { _narrowestAspect = aspect; }
    void SetClipPlanes(float nearClip, float farClip);

    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// May be transparent when there is a target.
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }
    const TexturePtr& Target() const { return _target; }
    void SetTarget(TexturePtr target) { _target = std::move(target); }

    /// Its own light if it was given one, otherwise the world's.
    const Lighting& GetLighting() const { return _lighting ? *_lighting : Lighting::Current(); }
    void SetLighting(const Lighting& lighting) { _lighting = lighting; }

    /// `seeThrough` materials open a hole of this radius where they would hide the node. Null switches that off.
    void SetFocus(Node* node, Vec3 offset = {0.0f, 0.8f, 0.0f}, float radius = 1.7f);
    /// The centre in the world, and the radius in w; all zero without a focus.
    Vec4 FocusSphere() const;

    /// Of the target, or else of the screen.
    glm::ivec2 PixelSize() const;
    float Aspect() const;
    Viewpoint GetViewpoint() const;

    /// Pixels from the lower left, and in z the distance ahead: negative behind the camera, and always finite.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// The same with x and y as 0..1.
    Vec3 WorldToViewport(Vec3 world) const { return GetViewpoint().WorldToViewport(world); }
    Vec3 ViewportToWorld(Vec3 viewport) const { return GetViewpoint().ViewportToWorld(viewport); }
    /// From the near plane through a pixel; the direction has length 1.
    SightLine ScreenToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Viewpoint _lens;
    float _narrowestAspect = 0.0f;
    LayerMask _cullingMask = Layers::All;
    Color _clearColor = Color::Hex(0x3fb4e8);
    TexturePtr _target;
    std::optional<Lighting> _lighting;
    Ref<Node> _focus;
    Vec3 _focusOffset;
    float _focusRadius = 0.0f;
};

}  // namespace Engine
