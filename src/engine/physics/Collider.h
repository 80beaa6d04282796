#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

struct Solid;

/// A shape that follows its node, for contacts and queries. Two colliders on different nodes meet when their layers
/// do (`Physics::SetLayersMeet`) and at least one is a trigger; neither needs a rigid body. Disabling or deactivating
/// one forgets its contacts without an exit.
///
///     node.Add<SphereCollider>(0.4f).SetTrigger(true);
class Collider : public Component, private PoseWatcher {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

    /// The shape's offset in the node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }
    Vec3 WorldCenter() const { return GetNode().TransformPoint(_center); }

    /// A fast trigger also meets what lay on its way since the last step, unless it was just enabled or went further
    /// than anything can fly. This declares a shorter move in this frame to be a teleport too.
    void SkipSweep();

    /// The shape as it stands in the world now; for the engine.
    virtual Solid WorldSolid() const = 0;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            OnPoseChanged();
        }
    }

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnPoseChanged() final;

    Vec3 _center;
    int _proxy = -1;  ///< Its place in the contact world, from its first enabling.
    bool _isTrigger = false;
};

/// Grows with the largest axis of its node's scale.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    Solid WorldSolid() const override;

private:
    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Math::One) : _size(size) {}

    /// From side to side.
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

    Solid WorldSolid() const override;

private:
    Vec3 _size;
};

/// Stands along its node's y axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f) : _radius(radius), _height(height) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

    Solid WorldSolid() const override;

private:
    float _radius;
    float _height;
};

/// Triangles for the ground and the like. They are a two-sided surface with no inside, and costly to move.
class MeshCollider final : public Collider {
public:
    /// Three corners for each triangle, in the node's space.
    explicit MeshCollider(std::vector<Vec3> corners);
    ~MeshCollider() override;

    std::vector<Vec3> WorldCorners() const;

    Solid WorldSolid() const override;

private:
    std::vector<Vec3> _corners;
    mutable std::unique_ptr<class TriangleSoup> _soup;
    mutable Mat4 _soupPose;
};

}  // namespace Engine
