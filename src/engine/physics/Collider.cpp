/*
 * Connects colliders to the contact world and turns their shapes into world-space solids. The
 * first enabling takes a proxy, which is kept through later disabling and given back on
 * destruction. A changed pose or field only marks that proxy; the solid is worked out when the
 * world next refreshes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/ContactWorld.h"
#include "engine/physics/TriangleSoup.h"

namespace Engine {

void Collider::SkipSweep() {
    if (IsActiveAndEnabled()) {
        ContactWorld::Get().SkipSweep(_proxy);
    }
}

void Collider::OnEnable() {
    if (_proxy < 0) {
        _proxy = ContactWorld::Get().Add(*this);
    }
    ContactWorld::Get().Enable(_proxy);
    StartWatching(GetNode());
}

void Collider::OnDisable() {
    StopWatching(GetNode());
    ContactWorld::Get().Disable(_proxy);
}

void Collider::OnDestroy() {
    if (_proxy >= 0) {
        ContactWorld::Get().Remove(std::exchange(_proxy, -1));
    }
}

// Changes before the first enabling need no mark, because enabling marks the proxy itself.
void Collider::OnPoseChanged() {
    if (_proxy >= 0) {
        ContactWorld::Get().MarkChanged(_proxy);
    }
}

Solid SphereCollider::WorldSolid() const {
    const Mat4& pose = GetNode().LocalToWorld();
    // The matrix columns are the node's scaled axes. With scales 1, 2 and 3, a radius of 0.5
    // becomes 1.5.
    const float sqrScale =
        std::max({Math::SqrLength(Vec3(pose[0])), Math::SqrLength(Vec3(pose[1])), Math::SqrLength(Vec3(pose[2]))});
    return {.center = WorldCenter(), .radius = std::abs(_radius) * std::sqrt(sqrScale)};
}

Solid BoxCollider::WorldSolid() const {
    return {.center = WorldCenter(),
            .kind = Solid::Kind::Box,
            .halfSize = glm::abs(_size * GetNode().WorldScale()) * 0.5f,
            .rotation = GetNode().Rotation()};
}

Solid CapsuleCollider::WorldSolid() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // The half size reaches to the centre of each cap: height 2 and radius 0.5 leave 0.5. A height
    // below the diameter leaves 0, which makes a sphere.
    return {.center = WorldCenter(),
            .radius = radius,
            .kind = Solid::Kind::Capsule,
            .halfSize = Math::Up * std::max(_height * scale.y * 0.5f - radius, 0.0f),
            .rotation = GetNode().Rotation()};
}

MeshCollider::MeshCollider(std::vector<Vec3> corners) : _corners(std::move(corners)) {
    if (_corners.empty() || _corners.size() % 3 != 0) {
        throw std::invalid_argument("A mesh collider needs one or more triangles of three corners each");
    }
}

MeshCollider::~MeshCollider() = default;

std::vector<Vec3> MeshCollider::WorldCorners() const {
    std::vector<Vec3> corners = _corners;
    for (Vec3& corner : corners) {
        corner = GetNode().TransformPoint(corner + Center());
    }
    return corners;
}

Solid MeshCollider::WorldSolid() const {
    Mat4 pose = GetNode().LocalToWorld();
    // With the centre in place of the node's position, a change of the offset alone also rebuilds
    // the triangles.
    pose[3] = Vec4(WorldCenter(), 1.0f);
    if (!_soup || pose != _soupPose) {
        _soup = std::make_unique<TriangleSoup>(WorldCorners());
        _soupPose = pose;
    }
    const Extent& bounds = _soup->Bounds();
    // The solid borrows the triangles, which last until the next rebuild or the collider's end.
    return {.center = (bounds.min + bounds.max) * 0.5f,
            .kind = Solid::Kind::Mesh,
            .halfSize = (bounds.max - bounds.min) * 0.5f,
            .triangles = _soup.get()};
}

}  // namespace Engine
