#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "platform/gl/Gl.h"

namespace Platform {

/// Draws any number of different meshes, each with its own matrix and material, in one call.
/// The vertices of all meshes stay in one texture, and each frame's pieces go into another. Only indices are written
/// per triangle: their high bits name a slot of the piece table, their low bits a vertex. Element.glsl does the rest.
class PieceBatch {
public:
    /// Sends the queue's pieces, and those of its meshes that are new.
    void Load(const Engine::DrawQueue& queue);
    /// A pass of the queue that was loaded last, with the program in use.
    void Draw(const Engine::DrawQueue& queue, const Engine::DrawQueue::Pass& pass);

private:
    /// One entry of the piece table, as the shader reads it. A big mesh takes several.
    struct Slot {
        std::array<Engine::Vec4, 3> matrixRows;
        float firstVertex;
        float flags;
        float gloss;
        float atlasPage;
        Engine::Color color;
        Engine::Color emissionAndCutoff;
        Engine::Rect uv;
        Engine::Vec4 unused;
    };

    /// A texture that is used as an array and only ever grows.
    struct Table {
        /// Forgets the contents when it has to grow.
        void Reserve(int texels);
        void Write(int firstTexel, int count, const void* data) const;

        GLenum internalFormat;
        GLenum format;
        GLenum type;
        Gl::Texture texture{};
        int capacity = 0;
    };

    void StoreMeshes(const Engine::DrawQueue& queue);
    bool TryStore(const Engine::Mesh& mesh);

    Table _vertexTable{GL_RGBA32UI, GL_RGBA_INTEGER, GL_UNSIGNED_INT};
    Table _pieceTable{GL_RGBA32F, GL_RGBA, GL_FLOAT};
    int _storedVertices = 0;
    std::unordered_map<std::uint64_t, int> _firstVertexOfMesh;

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _firstIndexOfPiece;
    std::vector<std::uint32_t> _indices;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _indexBuffer;
};

}  // namespace Platform
