#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The values of a body. There are no dynamics: nothing here moves the node, and contacts do not need one.
class RigidBody final : public Component {
public:
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity) { _usesGravity = usesGravity; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity) { _angularVelocity = velocity; }

    /// Every body has a mass of 1; a kinematic one ignores this.
    void AddImpulse(Vec3 impulse) { _velocity += _isKinematic ? Math::Zero : impulse; }

private:
    Vec3 _velocity;
    Vec3 _angularVelocity;
    bool _isKinematic = true;
    bool _usesGravity = false;
};

}  // namespace Engine
