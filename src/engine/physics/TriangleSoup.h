#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Solid.h"

class btBvhTriangleMeshShape;
class btTriangleCallback;
class btTriangleIndexVertexArray;

namespace Engine {

/// Fixed triangles of the world in a tree that finds them quickly.
class TriangleSoup {
public:
    /// Three corners for each triangle; there must be at least one.
    explicit TriangleSoup(std::vector<Vec3> corners);
    ~TriangleSoup();

    const Extent& Bounds() const { return _bounds; }
    /// Hits either side; the normal faces the ray.
    std::optional<SurfaceHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    /// Hands over every triangle that may reach into the region.
    void Visit(const Extent& region, btTriangleCallback& visitor) const;

private:
    std::vector<Vec3> _corners;
    std::vector<int> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _mesh;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
    Extent _bounds;
};

}  // namespace Engine
