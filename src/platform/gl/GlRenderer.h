#pragma once

#include <list>
#include <optional>

#include "engine/render/RenderFrame.h"
#include "platform/gl/InterfacePass.h"
#include "platform/gl/SceneBuffers.h"
#include "platform/gl/ShadowMap.h"

namespace Platform {

/// The OpenGL ES 3 back end. A view takes one draw call each for shadows, opaque pieces, translucent pieces and
/// outlines, and one for each space of the interface. It needs a `Window` for as long as it lives.
class GlRenderer {
public:
    /// Throws `PlatformError` when the graphics driver is not up to it.
    GlRenderer();

    /// Draws the frame and scales it into the window.
    void Present(const Engine::RenderFrame& frame, glm::ivec2 displaySize);
    /// Draws the frame off screen.
    Engine::Bitmap Capture(const Engine::RenderFrame& frame);
    /// The same for a view that no camera stands for. What is left translucent comes out premultiplied.
    Engine::Bitmap Capture(const Engine::DrawQueue& view, const Engine::DrawList& interface);

private:
    /// Gives the screen's view.
    const Engine::DrawQueue& DrawCameraTargets(const Engine::RenderFrame& frame);
    void DrawView(const Engine::DrawQueue& view, const Engine::DrawList& interface, GLuint framebuffer);
    void DrawPieces(const Gl::Program& program, const Engine::DrawQueue& view, const Engine::DrawQueue::Pass& pass);
    void DrawOutlines(const Engine::DrawQueue::Setup& setup) const;
    const SceneBuffers& BuffersOfSize(glm::ivec2 size);
    Engine::Bitmap Photograph(const Engine::Texture::Model& model);

    TextureStore _textures;
    InterfacePass _interface{_textures};
    PieceBatch _pieces;
    ShadowMap _shadows;
    Gl::Program _opaque{"Element"};
    Gl::Program _translucent{"Element", "TRANSLUCENT"};
    Gl::Program _outline{"Outline"};
    Gl::VertexArray _noVertices;
    std::list<SceneBuffers> _buffers;     ///< The latest used first.
    std::optional<Gl::Target> _unscaled;  ///< For when the picture and the window differ in size.
    Engine::DrawList _noInterface;
};

}  // namespace Platform
