#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Cuts a box or a circle, at any height, out of the navigation mesh for as long as it is active and enabled. It
/// follows its node, but every change rebuilds the mesh around it: it is for gates and trees, not for what keeps
/// moving.
class NavObstacle final : public Component, private PoseWatcher {
public:
    // In the node's space. It starts as a circle of radius 0.5.
    void SetBox(Vec3 size, Vec3 center = {});
    void SetCircle(float radius, Vec3 center = {});

    Footprint WorldFootprint() const;

    /// Of all that cut now, in the order of their enabling.
    static std::vector<Footprint> AllFootprints();
    /// Differs from its earlier value whenever those may have changed.
    static std::uint32_t Revision() { return _revision; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    static inline std::uint32_t _revision = 0;

    Vec3 _center;
    Vec3 _size;
    float _radius = 0.5f;
};

}  // namespace Engine
