#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "platform/gl/TextureStore.h"

namespace Platform {

/// Draws the interface's triangles into the bound framebuffer.
class InterfacePass {
public:
    explicit InterfacePass(TextureStore& textures);

    /// Makes the list's textures. This may draw, so it comes before anything else is bound.
    void Prepare(const Engine::DrawList& list);
    void Draw(const Engine::DrawList& list, Engine::DrawList::Space space, const Engine::DrawQueue::Setup& view);

private:
    TextureStore& _textures;
    Gl::Program _program{"Interface"};
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
};

}  // namespace Platform
