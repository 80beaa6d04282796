#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavSpot.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Walks its node over the navigation mesh, at the start of each frame, and keeps it clear of other agents.
///
/// Enabling it drops its path. It stands on the mesh point nearest to its node, also after the node was moved by hand;
/// the node is put back on the mesh only in the next frame, so a jump that is written every frame is drawn as written.
class NavAgent final : public Component {
public:
    static constexpr int DefaultPriority = 50;

    /// Units per second. At 0 it keeps its path and nothing moves it.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    /// How fast it gains speed. It changes direction and stops at once.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    /// Degrees per second at which the node turns to face the way; 0 leaves its rotation alone.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    /// The room it keeps from other agents; the distance from walls is baked into the mesh.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Lower is more important. An agent gives way to its equals and betters and is never pushed by the rest.
    int AvoidancePriority() const { return _priority; }
    void SetAvoidancePriority(int priority) { _priority = priority; }

    /// A stopped agent keeps its path, and does not walk until this is cleared.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped);

    /// For a joystick, whose destination is always just ahead: a steered agent slides along what is in its way and
    /// never looks for a way round it.
    bool IsSteered() const { return _isSteered; }
    void SetSteered(bool isSteered) { _isSteered = isSteered; }

    /// False while it is disabled or there is no mesh near.
    bool IsOnNavMesh();

    /// Plans at once, and is cheap enough for every frame. An unreachable point leads to the nearest reachable one.
    /// False, with nothing changed, when the agent is not on the mesh.
    bool SetDestination(Vec3 destination);
    /// Where the path ends; the node's position when there is none.
    Vec3 Destination() const;
    void ResetPath();
    /// False again from its arrival.
    bool HasPath() const { return !_corners.empty(); }
    /// Never true, as paths are planned inside `SetDestination`.
    bool IsPathPending() const { return false; }  // NOLINT(readability-convert-member-functions-to-static)
    /// Along the path; 0 when there is none.
    float RemainingDistance() const;

    /// Of its own walking, without the pushes of others: exactly zero on arrival, when stopped and at speed 0.
    Vec3 Velocity() const { return _velocity; }
    /// The next step gains speed from this.
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    /// Moves every agent. The frame calls it.
    static void StepAll(float delta);

private:
    void OnEnable() override;
    void OnDisable() override;

    static void FindPushes();

    bool Attach();
    void Plan();
    bool AdaptPath();
    void Walk(float delta);
    void Advance(float distance);
    void GiveWay(float delta);
    void PlaceNode(float delta);

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    int _priority = DefaultPriority;
    bool _isStopped = false;
    bool _isSteered = false;

    NavSpot _spot;                    ///< Without a polygon while it is off the mesh.
    Vec3 _nodePosition;               ///< As last seen; any other means that the node was moved by hand.
    std::uint32_t _meshRevision = 0;  ///< That `_spot` and `_corners` belong to; 0 forces a new attachment.
    Vec3 _requested;
    Vec3 _plannedFor;               ///< What was requested at the last full search.
    std::vector<NavSpot> _corners;  ///< The end of the path first, the next corner last.
    bool _isOffCourse = false;      ///< Pushed since it planned, so a wall may hide the next corner.
    Vec3 _velocity;
    Vec3 _push;
};

}  // namespace Engine
