/*
 * Keeps one list of the enabled obstacles and turns each into a footprint in the world. Enabling,
 * disabling, reshaping and pose changes all raise one shared counter, so a reader can compare
 * numbers before it asks for the list again.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<const NavObstacle*>& Enabled() {
    // Never destroyed: nodes may outlive any static.
    static auto& obstacles = *new std::vector<const NavObstacle*>;
    return obstacles;
}

}  // namespace

void NavObstacle::SetBox(Vec3 size, Vec3 center) {
    _size = size;
    _radius = 0.0f;
    _center = center;
    OnPoseChanged();
}

void NavObstacle::SetCircle(float radius, Vec3 center) {
    _size = {};
    _radius = radius;
    _center = center;
    OnPoseChanged();
}

// The setters zero either the size or the radius, so a circle is a box without extent, grown all
// round. The larger level scale counts: radius 0.5 under (2, 1, 3) becomes 1.5.
Footprint NavObstacle::WorldFootprint() const {
    const Node& node = GetNode();
    const Vec3 scale = glm::abs(node.WorldScale());
    return Footprint::Box(node.TransformPoint(_center), _size * scale, Math::Heading(node.Forward()))
        .Grown(_radius * std::max(scale.x, scale.z));
}

std::vector<Footprint> NavObstacle::AllFootprints() {
    std::vector<Footprint> footprints(Enabled().size());
    std::ranges::transform(Enabled(), footprints.begin(), &NavObstacle::WorldFootprint);
    return footprints;
}

void NavObstacle::OnEnable() {
    Enabled().push_back(this);
    StartWatching(GetNode());
    ++_revision;
}

void NavObstacle::OnDisable() {
    std::erase(Enabled(), this);
    StopWatching(GetNode());
    ++_revision;
}

void NavObstacle::OnPoseChanged() {
    ++_revision;
}

}  // namespace Engine
