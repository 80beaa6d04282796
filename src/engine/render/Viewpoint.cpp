/*
 * Converts between world, viewport and clip space, with `HalfSizeAt` as the one measure of the
 * view for both kinds of lens.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Vec2 Viewpoint::HalfSizeAt(float depth) const {
    // With a 60 degree field, depth 10 gives 10 * tan(30°), about 5.77.
    const float height = IsOrthographic() ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * Math::DegToRad);
    return {height * aspect, height};
}

Mat4 Viewpoint::RelativeToClip() const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection = IsOrthographic() ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                             : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * glm::mat4_cast(glm::conjugate(rotation));
}

Vec3 Viewpoint::WorldToViewport(Vec3 world) const {
    constexpr float minDepth = 1e-4f;
    const Vec3 local = glm::conjugate(rotation) * (world - position);
    // Keeps the perspective division away from zero; the returned z is still the true one, and a
    // negative depth stays negative.
    const float depth = std::abs(local.z) < minDepth ? minDepth : local.z;
    return {Vec2(local) / HalfSizeAt(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Viewpoint::ViewportToWorld(Vec3 viewport) const {
    return position + rotation * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
}

}  // namespace Engine
