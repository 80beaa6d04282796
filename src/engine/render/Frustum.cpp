#include "engine/render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Viewpoint& viewpoint) : _origin(viewpoint.position) {
    const Mat4 rows = glm::transpose(viewpoint.RelativeToClip());
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds, Vec3 sweep) const {
    const Vec3 center = bounds.Center() - _origin;
    const Vec3 extents = bounds.Extents();
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        const float distance = Math::Dot(normal, center) + plane.w;
        if (distance >= 0.0f) {
            continue;  // The usual case, and decided without the box's size.
        }
        const float reach = Math::Dot(glm::abs(normal), extents) + std::max(Math::Dot(normal, sweep), 0.0f);
        if (distance + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine
