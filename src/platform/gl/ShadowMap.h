#pragma once

#include "platform/gl/PieceBatch.h"

namespace Platform {

/// The depth of the shadow casters as the sun sees them, over the ground that is in view.
class ShadowMap {
public:
    ShadowMap();

    /// `batch` has the queue loaded.
    void Draw(const Engine::DrawQueue& queue, PieceBatch& batch);
    /// Lets the program in use read what was drawn last.
    void Apply(const Gl::Program& program) const;

private:
    void Aim(const Engine::DrawQueue& queue);

    Gl::Program _program{"Element", "SHADOW"};
    Gl::Texture _depth;
    Gl::Framebuffer _framebuffer;
    Engine::Mat4 _toMap;      ///< From positions relative to the camera.
    float _texelSize = 0.0f;  ///< In the world.
    float _strength = 0.0f;
};

}  // namespace Platform
