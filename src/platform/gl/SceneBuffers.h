#pragma once

#include "platform/gl/Gl.h"

namespace Platform {

/// What a camera draws into, with four samples to a pixel: colour, a mark on all that is outlined, and depth.
class SceneBuffers {
public:
    explicit SceneBuffers(glm::ivec2 size);

    glm::ivec2 Size() const { return _color.size; }

    /// Binds and clears them.
    void Begin(Engine::Color clearColor) const;
    /// Merges the samples and binds the results as textures.
    void Resolve() const;

private:
    Gl::Renderbuffer _colorSamples;
    Gl::Renderbuffer _outlinedSamples;
    Gl::Renderbuffer _depthSamples;
    Gl::Framebuffer _samples;
    Gl::Target _color;
    Gl::Target _outlined;
    Gl::Texture _depth;
};

}  // namespace Platform
