#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"

namespace Engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change; share one between all that look alike.
/// The front of triangle (a, b, c) is the side that `Cross(b - a, c - a)` points to: clockwise, seen from outside.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::uint32_t color = 0xFFFFFFFF;  ///< `Color::Pack`
    };

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    static MeshPtr Make(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// A white unit square around the origin in the xy plane, facing -z.
    static const MeshPtr& Quad();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Bounds& GetBounds() const { return _bounds; }
    /// Never reused, unlike its address.
    std::uint64_t Serial() const { return _serial; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _serial;
};

}  // namespace Engine
