/*
 * Moves and turns a character. Walking goes through the navigation agent while it is enabled; with
 * the agent off, Move_Agent steps the node straight toward the goal itself. Direct placement,
 * including each frame of a knock-back flight, holds the agent off around the change. Turning is
 * split in two: SetLookVector_Smooth stores a wanted level direction, and SmoothRotate turns the
 * node toward it.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float MoveFade = 0.02f;
constexpr float WalkableSearchRadius = 2.0f;
constexpr float ObstacleRayHeight = 0.5f;
constexpr float MinTurnDegrees = 1.0f;
constexpr float CloseEnoughToFight = 0.01f;  // A gap this small counts as being in battle range.

// A knock-back lasts (jump x weight + push) x seconds.
constexpr float KnockBackJumpWeight = 0.7f;
constexpr float KnockBackSecondsPerUnit = 0.21f;
constexpr float KnockBackHeightPerJump = 1.3f;

/// Holds an agent off while its node is moved by hand, so that it drops its path and attaches at the new place.
class AgentPause {
public:
    // An agent that is already off is stored as null, so the destructor does not switch on one
    // that was off before.
    explicit AgentPause(NavAgent* agent) : _agent(agent != nullptr && agent->IsEnabled() ? agent : nullptr) {
        if (_agent != nullptr) {
            _agent->SetEnabled(false);
        }
    }
    ~AgentPause() {
        if (_agent != nullptr) {
            _agent->SetEnabled(true);
        }
    }
    AgentPause(const AgentPause&) = delete;
    AgentPause& operator=(const AgentPause&) = delete;

private:
    NavAgent* _agent;
};

/// Zero means none.
Vec3 WalkablePointNear(Vec3 destPos) {
    const Vec3 above = destPos + Math::Up;
    // If nothing walkable lies within the search radius, the closest mesh edge is used, so a goal
    // off the mesh can still give a point to walk to.
    const std::optional<Vec3> sampled = NavMesh::Sample(above, WalkableSearchRadius);
    return sampled ? *sampled : NavMesh::ClosestEdge(above).value_or(Math::Zero);
}

}  // namespace

void CharacterBase::SetAgentSpeed(float speedStat, float timeScale) {
    _agent->SetSpeed(speedStat * C_MOVESPEED_MULT * timeScale);
}

void CharacterBase::UpdateAgentSpeedFromOriginStat_MoveSpeed() {
    SetAgentSpeed(MoveSpeed(), TimeManager::TimeScale());
}

void CharacterBase::UpdateAgentSpeedFromOriginStat_RetreatSpeed() {
    SetAgentSpeed(_originStat.RetreatSpeed(), TimeManager::TimeScale());
}

void CharacterBase::OnChangedTimeScale(float timeScale) {
    SetAgentSpeed(MoveSpeed(), timeScale);
}

void CharacterBase::Move_Agent(Vec3 destPos) {
    if (!_agent || GetDistanceSqrByTransform(destPos) < STOP_THRESHOLD_SQR) {
        return;
    }
    const bool walks = _agent->IsEnabled();
    if (walks && !_agent->IsOnNavMesh()) {
        return;
    }
    // Without the agent this is one frame's step: at speed 4 and a frame of 0.05 seconds it is 0.2
    // units, and it does not pass the goal.
    const Vec3 point = walks ? WalkablePointNear(destPos)
                             : Math::MoveTowards(Position(), destPos, MoveSpeed() * TimeManager::deltaTime());
    if (walks && Math::IsZero(point)) {
        return;
    }

    if (!_lookingTarget || !_isRotateHeadToTarget) {
        SetLookVector_Smooth(point - Position());
    }
    if (walks) {
        _agent->SetDestination(point);
    } else {
        ForceMove(point);
        _hasSteppedWithoutAgent = true;
    }
    SetIsMoving(true);
}

std::optional<Vec3> CharacterBase::BattleRangePointToward(const IBattleTarget& target) const {
    const Vec3 way = target.Transform().Position() - Position();
    // The gap is what remains after the battle range and both radii. With centres 10 apart, range
    // 2 and radii of 0.5 each, it is 10 - 3 = 7, so the point lies 7 units along the way.
    const float gap = Math::Length(way) - (GetBattleRange() + ColRadius() + target.ColRadius());
    return gap > CloseEnoughToFight ? std::optional(Position() + Math::Normalize(way) * gap) : std::nullopt;
}

// Reading the flag also clears it, so each step made by hand holds off the arrival check once. The
// first call without a new step falls through and lets the unit go idle.
void CharacterBase::StopOnArrival() {
    // An agent that is off always stands on its destination, which would restart a flier's move clip every frame.
    if (std::exchange(_hasSteppedWithoutAgent, false)) {
        return;
    }
    if (GetDistanceSqrByTransform(_agent->Destination()) < STOP_THRESHOLD_SQR) {
        _agent->SetVelocity(Math::Zero);
        SetIsMoving(false);
    }
}

void CharacterBase::StopMove_Agent() {
    if (_agent->IsEnabled()) {
        _agent->ResetPath();
        _agent->SetVelocity(Math::Zero);
    }
    SetIsMoving(false);
}

Vec3 CharacterBase::Agent_Destination() const {
    return _agent->Destination();
}

void CharacterBase::SetIsMoving(bool isMoving) {
    // The clip starts only on a change, so repeated calls do not restart it. A dead unit still
    // records the flag but plays nothing.
    if (_isAlive && isMoving != _isMoving) {
        PlayAnim_CrossFade_FixedTime(isMoving ? ANIM_HASH_MOVE : ANIM_HASH_IDLE, ANIM_LAYER_MOVE, MoveFade);
    }
    _isMoving = isMoving;
}

void CharacterBase::ForceMove(Vec3 worldPos) {
    const AgentPause pause(_agent);
    GetNode().SetPosition(worldPos);
}

void CharacterBase::ForceMove_LocalPos(Vec3 localPos) {
    const AgentPause pause(_agent);
    GetNode().SetLocalPosition(localPos);
}

void CharacterBase::ForceMove_WithCheckObstacle(Vec3 worldPos) {
    const AgentPause pause(_agent);
    const Vec3 from = Position();
    const Vec3 way = worldPos - from;
    if (const auto hit = Physics::Raycast(from + Math::Up * ObstacleRayHeight, way, Math::Length(way), SolidLayers())) {
        // Stops one body radius short of the hit: on level ground, a wall 3 units ahead and a
        // radius of 0.5 give a move of 2.5. The ray runs above the feet, so the hit's height is
        // replaced by the starting one.
        worldPos = hit->point - Math::Normalize(way) * ColRadius();
        worldPos.y = from.y;
    }
    GetNode().SetPosition(worldPos);
}

void CharacterBase::KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce) {
    // Without a push nothing happens, even if a jump is given. Push 2 and jump 1 last (0.7 + 2) x
    // 0.21 = 0.567 seconds, with a jump height of 1.3.
    if (pushAmount != 0.0f) {
        Airborne((jumpAmount * KnockBackJumpWeight + pushAmount) * KnockBackSecondsPerUnit,
                 jumpAmount * KnockBackHeightPerJump, Position() + Math::Normalize(Math::Flat(dir)) * pushAmount,
                 isForce);
    }
}

void CharacterBase::Airborne(float time, float jumpHeight, Vec3 destWorldPos, bool isForce) {
    if ((isForce || _isAlive) && GetNode().IsActiveInHierarchy()) {
        // Ends a flight in progress; otherwise two routines would move the node at once.
        StopAirborne();
        _co_airborne = StartRoutine(Co_Airborne(time, jumpHeight, destWorldPos));
    }
}

Routine CharacterBase::Co_Airborne(float time, float jumpHeight, Vec3 destination) {
    const SO_ConfigData& config = SO_ConfigData::Instance();
    const Vec3 start = Position();
    // A time of zero or less skips the loop, and with it the division, and goes straight to the
    // final move.
    for (float flown = 0.0f; flown < time;) {
        const float progress = flown / time;
        ForceMove_WithCheckObstacle(Math::Lerp(start, destination, config.Airborne_MoveCurve.Evaluate(progress)) +
                                    Math::Up * (config.Airborne_JumpCurve.Evaluate(progress) * jumpHeight));
        flown += TimeManager::deltaTime();
        co_await NextFrame();
    }
    ForceMove_WithCheckObstacle(destination);
}

void CharacterBase::SetLookVector_Smooth(Vec3 lookVector) {
    const Vec3 level = Math::Normalize(Math::Flat(lookVector));
    // A vector with no level part, such as one pointing straight up, gives no direction, so the
    // last one is kept.
    if (_enableHeadRotation && level != Math::Zero) {
        _lookVector_Smooth = level;
    }
}

void CharacterBase::SetLookingTarget(Node* target) {
    _lookingTarget = target;
    if (_isRotateHeadToTarget) {
        LookLookingTarget();
    }
}

void CharacterBase::LookLookingTarget(bool inverse) {
    if (_lookingTarget) {
        const Vec3 toTarget = _lookingTarget->Position() - Position();
        SetLookVector_Smooth(inverse ? -toTarget : toTarget);
    }
}

void CharacterBase::SetEnableHeadRotation(bool enable) {
    _enableHeadRotation = enable;
    if (!enable) {
        // Stops the turn in progress and snaps to the stored direction, which SetLookVector_Smooth
        // leaves alone while the flag is off.
        SmoothRotate(true);
    }
}

void CharacterBase::SmoothRotate(bool force) {
    // These checks hold for forced calls too: a unit that is dead, inactive or not rendered keeps
    // its rotation.
    if (!_isInit || !_isRendering || !_isAlive || !GetNode().IsActiveInHierarchy()) {
        return;
    }
    const Quat wanted = GetRotation(_lookVector_Smooth);
    if (force) {
        _co_Rotate.Stop();
        GetNode().SetRotation(wanted);
    } else if (const Quat current = GetRotation(LookVector()); Math::Angle(current, wanted) >= MinTurnDegrees) {
        // Restarted every frame, the turn eases out; the last one that starts finishes the final degree.
        _co_Rotate.Stop();
        _co_Rotate = StartRoutine(Co_Rotate(current, wanted));
    }
}

Routine CharacterBase::Co_Rotate(Quat from, Quat to) {
    for (float time = 0.0f; time < SMOOTH_ROTATE_TIME;) {
        if (!_enableHeadRotation) {
            co_await NextFrame();
        }
        // Time is added before the rotation is set, so the final pass has a ratio of at least 1
        // and the turn is not left short.
        time += TimeManager::deltaTime();
        GetNode().SetRotation(Math::Lerp(from, to, time / SMOOTH_ROTATE_TIME));
        co_await NextFrame();
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
