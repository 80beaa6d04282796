/*
 * Puts the pieces of a view into two textures that serve the shader as tables, so a pass over many
 * meshes takes one draw call. `Load` stores the meshes not yet held, writes the slots of the
 * pieces and binds both tables; `Draw` then needs the same queue to build the indices of a pass.
 * An index carries the slot in its upper bits and the vertex within the slot in its lowest ten.
 * Meshes stay stored between loads, while slots are written afresh.
 */
#include "platform/gl/PieceBatch.h"

#include <algorithm>
#include <bit>

namespace Platform {

using namespace Engine;

namespace {

// Element.glsl has the same numbers.
constexpr int VerticesPerSlot = 1 << 10;
// A row holds 256 slots or 1024 vertices, so none is split across two rows.
constexpr int TableWidth = 2048;
constexpr int TexelsPerSlot = 8;
constexpr int TexelsPerVertex = 2;
constexpr int BytesPerTexel = 16;
// At two texels each, these 131072 vertices fill 128 rows, or 4 MiB.
constexpr int MinStoredVertices = 1 << 17;

// Position and packed colour share the first texel, 12 + 4 bytes; the normal takes the second.
struct StoredVertex {
    Vec3 position;
    std::uint32_t color;
    Vec4 normal;
};
static_assert(sizeof(StoredVertex) == TexelsPerVertex * BytesPerTexel);

/// In the order of the shader's flags, from the lowest bit.
int FlagsOf(const DrawQueue::Element& piece) {
    const Material& material = piece.material;
    int flags = 0;
    int bit = 0;
    for (const bool isSet : {material.shading == Shading::Unlit, material.shading == Shading::Water,
                             material.blend == Blend::Additive, material.outline, material.seeThrough,
                             piece.sprite != nullptr, piece.onGround, material.blend == Blend::Opaque}) {
        // `bit` moves on for unset flags too. An opaque piece with water shading and a sprite, and
        // nothing else set, gives 2 + 32 + 128 = 162.
        flags |= static_cast<int>(isSet) << bit++;
    }
    return flags;
}

}  // namespace

void PieceBatch::Table::Reserve(int texels) {
    if (texels > capacity) {
        // 5000 texels need three rows and get four, a capacity of 8192. The new texture holds
        // nothing of the old one, so the caller has to write its data again.
        const int rows = static_cast<int>(std::bit_ceil(static_cast<unsigned>((texels + TableWidth - 1) / TableWidth)));
        texture = Gl::MakeTexture(internalFormat, {TableWidth, rows}, GL_NEAREST);
        capacity = rows * TableWidth;
    }
}

void PieceBatch::Table::Write(int firstTexel, int count, const void* data) const {
    Gl::Bind(Gl::Unit::Scratch, texture);
    // Splits the range at row ends and sends whole rows together. 5000 texels from texel 2000 go
    // as 48 to finish row 0, then rows 1 and 2 at once, then 856 in row 3.
    for (int done = 0; done < count;) {
        const int x = (firstTexel + done) % TableWidth;
        const int width = std::min(count - done, TableWidth - x);
        const int rows = width == TableWidth ? (count - done) / TableWidth : 1;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, (firstTexel + done) / TableWidth, width, rows, format, type,
                        static_cast<const std::byte*>(data) + static_cast<std::size_t>(done) * BytesPerTexel);
        done += width * rows;
    }
}

void PieceBatch::Load(const DrawQueue& queue) {
    static_assert(sizeof(Slot) == TexelsPerSlot * BytesPerTexel);
    // Must come first, since the slots below look up where each mesh is stored.
    StoreMeshes(queue);

    _slots.clear();
    _firstIndexOfPiece.clear();
    for (const DrawQueue::Element& piece : queue.Pieces()) {
        const Material& material = piece.material;
        // Transposed, so that its columns are the rows of the matrix. The fourth is left out,
        // being 0, 0, 0, 1 for an affine matrix.
        const Mat4 rows = glm::transpose(piece.matrix);
        Slot slot{.matrixRows = {rows[0], rows[1], rows[2]},
                  .firstVertex = static_cast<float>(_firstVertexOfMesh.at(piece.mesh->Serial())),
                  .flags = static_cast<float>(FlagsOf(piece)),
                  .gloss = material.gloss,
                  .atlasPage = piece.sprite != nullptr ? static_cast<float>(piece.sprite->page) : 0.0f,
                  .color = material.color,
                  .emissionAndCutoff = material.emission.Shaded(material.emission.a).WithAlpha(material.cutoff),
                  .uv = piece.sprite != nullptr ? piece.sprite->uv : Rect{}};
        _firstIndexOfPiece.push_back(static_cast<std::uint32_t>(_slots.size()) * VerticesPerSlot);
        // One slot for each 1024 vertices begun: a mesh of 2500 takes three. If its first slot is
        // 5, its vertex 1500 has the index 5 * 1024 + 1500 = 6620, which is vertex 476 of slot 6,
        // whose `firstVertex` is 1024 further on.
        for (std::size_t covered = 0; covered < piece.mesh->Vertices().size(); covered += VerticesPerSlot) {
            _slots.push_back(slot);
            slot.firstVertex += VerticesPerSlot;
        }
    }
    const int texels = static_cast<int>(_slots.size()) * TexelsPerSlot;
    _pieceTable.Reserve(texels);
    _pieceTable.Write(0, texels, _slots.data());

    // Bound last, because `Reserve` may have replaced either texture and `Write` binds to
    // `Scratch`.
    Gl::Bind(Gl::Unit::Pieces, _pieceTable.texture);
    Gl::Bind(Gl::Unit::Vertices, _vertexTable.texture);
}

void PieceBatch::Draw(const DrawQueue& queue, const DrawQueue::Pass& pass) {
    // Has to match the entries' indices in total, as the copying below goes by the meshes alone.
    const std::size_t count = static_cast<std::size_t>(pass.triangles) * 3;
    if (count == 0) {
        return;
    }
    // Only ever grows, so later passes don't fill it with zeros again; just the first `count` are
    // uploaded.
    _indices.resize(std::max(_indices.size(), count));
    std::uint32_t* next = _indices.data();
    for (const DrawQueue::Pass::Entry& entry : pass.entries) {
        const DrawQueue::Element& piece = queue.Pieces()[entry.piece];
        const std::span<const std::uint32_t> indices = piece.mesh->Indices();
        const auto inSlot = [first = _firstIndexOfPiece[entry.piece]](std::uint32_t index) { return first + index; };
        // A mirror image would otherwise be inside out.
        const bool mirrored = glm::determinant(glm::mat3(piece.matrix)) < 0.0f;
        // Reading backwards turns each triangle round: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        next = mirrored ? std::transform(indices.rbegin(), indices.rend(), next, inSlot)
                        : std::transform(indices.begin(), indices.end(), next, inSlot);
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
}

void PieceBatch::StoreMeshes(const DrawQueue& queue) {
    _vertexTable.Reserve(MinStoredVertices * TexelsPerVertex);
    const auto storeAll = [&] {
        return std::ranges::all_of(queue.Pieces(),
                                   [&](const DrawQueue::Element& piece) { return TryStore(*piece.mesh); });
    };
    // A full table starts over with what is in sight, which drops the meshes of earlier stages.
    for (bool startedOver = false; !storeAll(); startedOver = true) {
        // The first time the table is full, it is emptied at its old size. If what is in sight
        // still doesn't fit, each further round makes it four times as large, from 262144 texels
        // to 1048576.
        if (startedOver) {
            _vertexTable.Reserve(_vertexTable.capacity * 4);
        }
        _firstVertexOfMesh.clear();
        _storedVertices = 0;
    }
}

bool PieceBatch::TryStore(const Mesh& mesh) {
    // Pieces that share a mesh share its vertices. A serial already held is not uploaded again, so
    // changed vertices need a new serial to show.
    if (_firstVertexOfMesh.contains(mesh.Serial())) {
        return true;
    }
    const int count = static_cast<int>(mesh.Vertices().size());
    // With 262144 texels and 131000 vertices stored, a mesh of 72 still fits and one of 73 does
    // not. Refusing it changes nothing in the table.
    if ((_storedVertices + count) * TexelsPerVertex > _vertexTable.capacity) {
        return false;
    }
    std::vector<StoredVertex> vertices;
    vertices.reserve(count);
    for (const Mesh::Vertex& vertex : mesh.Vertices()) {
        vertices.push_back({vertex.position, vertex.color, Vec4(vertex.normal, 0.0f)});
    }
    _vertexTable.Write(_storedVertices * TexelsPerVertex, count * TexelsPerVertex, vertices.data());
    _firstVertexOfMesh.emplace(mesh.Serial(), _storedVertices);
    _storedVertices += count;
    return true;
}

}  // namespace Platform
