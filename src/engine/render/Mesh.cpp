/*
 * Builds meshes whose arrays, box and serial are settled in the constructor and then only read.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    static std::uint64_t lastSerial = 0;
    // Counting starts at 1, so 0 never stands for a mesh.
    _serial = ++lastSerial;
    // The test for empty comes first because `max` of an empty range is undefined. With 4 vertices
    // the highest index allowed is 3.
    if (_indices.size() % 3 != 0 || (!_indices.empty() && std::ranges::max(_indices) >= _vertices.size())) {
        throw std::invalid_argument("A mesh needs whole triangles of its own vertices");
    }
    for (const Vertex& vertex : _vertices) {
        _bounds.Include(vertex.position);
    }
    // A mesh without vertices gets the origin as its box, so the box is never empty.
    if (_bounds.IsEmpty()) {
        _bounds.Include(Math::Zero);
    }
}

MeshPtr Mesh::Make(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

const MeshPtr& Mesh::Quad() {
    const Vec3 back = -Math::Forward;
    static const MeshPtr quad = Make({{{-0.5f, -0.5f, 0.0f}, back},
                                      {{-0.5f, 0.5f, 0.0f}, back},
                                      {{0.5f, 0.5f, 0.0f}, back},
                                      {{0.5f, -0.5f, 0.0f}, back}},
                                     {0, 1, 2, 0, 2, 3});
    return quad;
}

}  // namespace Engine
