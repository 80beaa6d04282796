/*
 * Streams the triangles of a draw list to the GPU and draws them batch by batch, in the world or
 * on the screen. The vertex layout is recorded once in a vertex array; each draw refills the same
 * two buffers. `Prepare` has to see the list before `Draw` does, as making a texture in between
 * could upset the bound state. Framebuffer, depth test and blending are the caller's to set.
 */
#include "platform/gl/InterfacePass.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

using namespace Engine;

namespace {

using Vertex = DrawList::PackedVertex;

// With `normalised` set, a byte of 255 reaches the shader as 1.0; without it, as 255.0.
struct Attribute {
    GLint components;
    GLenum type;
    GLboolean normalised;
    std::size_t offset;
};

// The order sets the locations, from `position` at 0 to `fill` at 4, and the shader must agree.
constexpr auto Attributes = std::to_array<Attribute>({
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, outlineColor)},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, fill)},
});

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own way to pass an offset
}

template <class T>
void Stream(GLenum kind, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(kind, buffer);
    // Replaces the whole storage, so draws already issued keep their data when the next space is
    // streamed into the same buffer.
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

InterfacePass::InterfacePass(TextureStore& textures) : _textures(textures) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    GLuint location = 0;
    for (const Attribute& attribute : Attributes) {
        glEnableVertexAttribArray(location);
        // Records the buffer now bound to GL_ARRAY_BUFFER, so `_vertices` must be bound before
        // this.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalised, sizeof(Vertex),
                              BufferOffset(attribute.offset));
    }
}

void InterfacePass::Prepare(const DrawList& list) {
    for (const auto space : {DrawList::Space::World, DrawList::Space::WorldOverlay, DrawList::Space::Screen}) {
        for (const DrawList::Batch& batch : list.In(space).batches) {
            if (batch.ownTexture != nullptr) {
                _textures.Own(*batch.ownTexture);
            }
        }
    }
}

void InterfacePass::Draw(const DrawList& list, DrawList::Space space, const DrawQueue::Setup& view) {
    const DrawList::Geometry& geometry = list.In(space);
    if (geometry.indices.empty()) {
        return;
    }
    constexpr float screenDepth = 1e5f;
    const bool onScreen = space == DrawList::Space::Screen;
    const Vec2 size(view.size);
    _program.Use();
    // On the screen one unit is one pixel, counted from the bottom left. In the world the matrix
    // takes positions relative to the viewpoint, so `uOrigin` carries its position.
    _program.Set("uToClip", onScreen ? glm::ortho(0.0f, size.x, 0.0f, size.y, -screenDepth, screenDepth)
                                     : view.viewpoint.RelativeToClip());
    _program.Set("uOrigin", Vec4(onScreen ? Math::Zero : view.viewpoint.position, 0.0f));

    // Must precede the index upload, because the binding of the index buffer belongs to the vertex
    // array.
    glBindVertexArray(_vertexArray);
    Stream(GL_ARRAY_BUFFER, _vertices, geometry.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, _indices, geometry.indices);
    for (const DrawList::Batch& batch : geometry.batches) {
        // The view's layers filter the two world spaces; the screen's batches ignore them.
        if (batch.indexCount > 0 && (onScreen || (Layers::Mask(batch.layer) & view.layers) != 0)) {
            Gl::Bind(Gl::Unit::OwnTexture,
                     batch.ownTexture != nullptr ? GLuint{_textures.Own(*batch.ownTexture).texture} : 0);
            // The offset counts bytes: a batch whose first index is 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                           BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        }
    }
}

}  // namespace Platform
