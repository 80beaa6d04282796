#include "engine/navigation/NavAgent.h"

#include <algorithm>

#include "engine/navigation/NavSurface.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float SamePoint = 1e-3f;
/// With less room than this a steered agent faces a wall squarely, and stands instead of drifting along it.
constexpr float MinSteeredWay = 0.15f;
constexpr float MaxGoalDrift = 1.5f;  ///< How far a path's end may be dragged before it is searched anew.

constexpr float AllowedOverlap = 0.02f;  ///< Lets a crowd come to rest.
constexpr float PushPerSecond = 20.0f;   ///< Of the overlap.
constexpr float MaxPushOnWalker = 0.8f;  ///< Of its speed: below 1, so that it gets through any crowd in the end.
constexpr float MaxLevelDifference = 2.0f;

std::vector<NavAgent*>& Enabled() {
    // Never destroyed: nodes may outlive any static.
    static auto& agents = *new std::vector<NavAgent*>;
    return agents;
}

float FlatDistance(Vec3 a, Vec3 b) {
    return Math::Length(Math::Flat(a - b));
}

}  // namespace

void NavAgent::OnEnable() {
    Enabled().push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Enabled(), this);
    ResetPath();
    _spot = {};
    _meshRevision = 0;
}

void NavAgent::SetStopped(bool isStopped) {
    _isStopped = isStopped;
    if (isStopped) {
        _velocity = {};
    }
}

bool NavAgent::IsOnNavMesh() {
    return IsActiveAndEnabled() && Attach();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnNavMesh() || !std::isfinite(destination.x + destination.y + destination.z)) {
        return false;
    }
    if (!HasPath() || destination != _requested) {
        _requested = destination;
        if (!AdaptPath()) {
            Plan();
        }
        if (_isSteered && RemainingDistance() < MinSteeredWay) {
            ResetPath();
        }
    }
    return true;
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? _corners.front().point : GetNode().Position();
}

void NavAgent::ResetPath() {
    _corners.clear();
    _velocity = {};
}

float NavAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vec3 from = _spot.point;
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); ++corner) {
        distance += FlatDistance(std::exchange(from, corner->point), corner->point);
    }
    return distance;
}

/// Catches up with a node that was moved by hand and with a mesh that has changed. False when it is off the mesh.
bool NavAgent::Attach() {
    const NavSurface* surface = NavSurface::Current();
    const Vec3 position = GetNode().Position();
    if (surface == nullptr) {
        _spot = {};
        ResetPath();
    } else if (_meshRevision != surface->Revision() || position != _nodePosition) {
        _meshRevision = surface->Revision();
        _nodePosition = position;
        _spot = surface->Nearest(position, NavSurface::NearRadius).value_or(NavSpot());
        if (_spot.polygon == 0) {
            ResetPath();
        } else if (HasPath()) {
            Plan();
        }
    }
    return _spot.polygon != 0;
}

void NavAgent::Plan() {
    NavSurface& surface = *NavSurface::Current();
    if (_isSteered) {
        surface.FindPath(_spot, surface.Slide(_spot, _requested).point, _corners);
    } else {
        surface.FindPath(_spot, _requested, _corners);
    }
    _plannedFor = _requested;
    _isOffCourse = false;
}

/// The two cheap answers to a new destination: go straight there, or drag the end of the present path along.
bool NavAgent::AdaptPath() {
    const NavSurface& surface = *NavSurface::Current();
    if (const std::optional<NavSpot> goal = surface.Sight(_spot, _requested)) {
        _corners.assign(1, *goal);
        _isOffCourse = false;
        return true;
    }
    if (_isSteered || _corners.size() < 2 || FlatDistance(_requested, _plannedFor) > MaxGoalDrift) {
        return false;
    }
    const NavSpot goal = surface.Slide(_corners.front(), _requested);
    if (FlatDistance(goal.point, _requested) > SamePoint) {
        return false;
    }
    _corners.front() = goal;
    _isOffCourse = true;
    return true;
}

void NavAgent::StepAll(float delta) {
    for (NavAgent* agent : Enabled()) {
        agent->Attach();
    }
    FindPushes();
    for (NavAgent* agent : Enabled()) {
        if (agent->_spot.polygon != 0) {
            if (delta > 0.0f) {
                agent->GiveWay(delta);
                agent->Walk(delta);
            }
            agent->PlaceNode(delta);
        }
    }
}

/// Sets each agent's push to the way out of its overlaps, by a sweep along x.
void NavAgent::FindPushes() {
    struct Disc {
        float left;
        ObjectId id;
        Vec3 center;
        float radius;
        NavAgent* agent;
    };
    static std::vector<Disc> discs;
    discs.clear();
    for (NavAgent* agent : Enabled()) {
        agent->_push = {};
        if (const auto& [center, polygon] = agent->_spot; polygon != 0) {
            discs.push_back({center.x - agent->_radius, agent->InstanceId(), center, agent->_radius, agent});
        }
    }
    std::ranges::sort(discs, {}, [](const Disc& disc) { return std::pair(disc.left, disc.id); });

    for (auto a = discs.begin(); a != discs.end(); ++a) {
        for (auto b = a + 1; b != discs.end() && b->left < a->center.x + a->radius; ++b) {
            const Vec3 apart = Math::Flat(b->center - a->center);
            const float room = std::max(a->radius + b->radius - AllowedOverlap, 0.0f);
            if (Math::SqrLength(apart) >= room * room || std::abs(a->center.y - b->center.y) > MaxLevelDifference) {
                continue;
            }
            // Those on the very same point fan out, each in a direction of its own.
            constexpr float GoldenAngle = 137.5f;
            const float distance = Math::Length(apart);
            const Vec3 direction = distance > SamePoint
                                       ? apart / distance
                                       : Math::FromHeading(static_cast<float>(b->id % 360) * GoldenAngle);
            const Vec3 push = direction * (a->radius + b->radius - distance);
            const int rank = a->agent->_priority - b->agent->_priority;
            const float shareOfA = rank == 0 ? 0.5f : (rank > 0 ? 1.0f : 0.0f);
            a->agent->_push -= push * shareOfA;
            b->agent->_push += push * (1.0f - shareOfA);
        }
    }
}

void NavAgent::GiveWay(float delta) {
    if (_speed == 0.0f || Math::IsZero(_push)) {
        return;
    }
    Vec3 push = _push * std::min(PushPerSecond * delta, 1.0f);
    float limit = _speed * delta;
    if (const Vec3 ahead = Math::Normalize(Math::Flat(_velocity)); HasPath() && !Math::IsZero(ahead)) {
        limit = Math::Length(_velocity) * delta * MaxPushOnWalker;
        // It steps round what is in its way, but not at the goal, where that would end in circles.
        const float against = -Math::Dot(push, ahead);
        if (against > 0.0f && FlatDistance(_spot.point, _corners.front().point) > 2.0f * _radius) {
            const Vec3 right = Math::Cross(Math::Up, ahead);
            push += right * (Math::Dot(push, right) < 0.0f ? -against : against);
        }
    }
    _spot = NavSurface::Current()->Slide(_spot, _spot.point + Math::ClampLength(push, limit));
    _isOffCourse = true;
}

void NavAgent::Walk(float delta) {
    if (!HasPath() || _isStopped || _speed == 0.0f) {
        _velocity = {};
        return;
    }
    if (_corners.size() > 1 && NavSurface::Current()->Sight(_spot, _corners.end()[-2].point)) {
        _corners.pop_back();
    }

    const float speed = std::min(Math::Length(_velocity) + _acceleration * delta, _speed);
    const float left = RemainingDistance() - _stoppingDistance;
    const Vec3 from = _spot.point;
    const bool arrives = left <= speed * delta;
    Advance(arrives ? left + SamePoint : speed * delta);
    if (!HasPath() || (arrives && RemainingDistance() <= _stoppingDistance)) {
        ResetPath();
    } else {
        _velocity = Math::Normalize(Math::Flat(_spot.point - from)) * speed;
    }
}

void NavAgent::Advance(float distance) {
    const NavSurface& surface = *NavSurface::Current();
    while (distance > 0.0f && HasPath()) {
        const NavSpot corner = _corners.back();
        const float leg = FlatDistance(_spot.point, corner.point);
        const bool reachesCorner = leg <= distance;
        const Vec3 target = reachesCorner ? corner.point : Math::Lerp(_spot.point, corner.point, distance / leg);
        NavSpot reached = surface.Slide(_spot, target);
        if (FlatDistance(reached.point, target) > SamePoint) {
            if (_isOffCourse) {
                Plan();
                continue;
            }
            // A planned way is free; it only seems to scrape a wall because it runs exactly along it.
            reached.point = surface.OnGround(target);
        }
        _spot = reachesCorner ? corner : reached;
        if (reachesCorner) {
            _corners.pop_back();
        }
        distance -= leg;
    }
}

void NavAgent::PlaceNode(float delta) {
    Node& node = GetNode();
    if (_angularSpeed > 0.0f && !Math::IsZero(_velocity)) {
        node.SetRotation(Math::RotateTowards(node.Rotation(), Math::LookRotation(_velocity), _angularSpeed * delta));
    }
    if (!Math::Equal(_nodePosition, _spot.point)) {
        node.SetPosition(_spot.point);
        _nodePosition = node.Position();
    }
}

}  // namespace Engine
