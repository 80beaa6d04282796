/*
 * Tests boxes, optionally swept along a vector, against six planes relative to the viewpoint's
 * position. A quick test of the centre comes first, then one plane at a time.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Viewpoint& viewpoint) : _origin(viewpoint.position) {
    const Mat4 rows = glm::transpose(viewpoint.RelativeToClip());
    // From -w <= x <= w in clip space: each sum or difference is at least zero on the inner side.
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    for (std::size_t index = 0; index < _planes.size(); ++index) {
        // Plane 5 goes to lane 1 of the second quartet.
        Quartet& quartet = _quartets[index / 4];
        const auto lane = static_cast<int>(index % 4);
        quartet.x[lane] = _planes[index].x;
        quartet.y[lane] = _planes[index].y;
        quartet.z[lane] = _planes[index].z;
        quartet.w[lane] = _planes[index].w;
    }
}

bool Frustum::Sees(const Bounds& bounds, Vec3 sweep) const {
    const Vec3 center = bounds.Center() - _origin;
    const Lanes zero{};
    const auto behind = [&center, &zero](const Quartet& quartet) {
        return quartet.x * center.x + quartet.y * center.y + quartet.z * center.z + quartet.w < zero;
    };
    const auto behindAny = behind(_quartets[0]) | behind(_quartets[1]);
    if ((behindAny[0] | behindAny[1] | behindAny[2] | behindAny[3]) == 0) {
        return true;  // The centre is in sight, whatever the box's size.
    }

    const Vec3 extents = bounds.Extents();
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        const float distance = Math::Dot(normal, center) + plane.w;
        if (distance >= 0.0f) {
            continue;
        }
        // The sweep counts only where it leads inwards. A centre 3 behind a plane with a reach of
        // 2 is out of sight.
        const float reach = Math::Dot(glm::abs(normal), extents) + std::max(Math::Dot(normal, sweep), 0.0f);
        if (distance + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine
