/*
 * Carries out what a worker's states ask of him: walking, finding a target, turning to it and
 * unloading. Matters shared between workers, such as work places, taken targets and whether the
 * store is full, go through the controller given to Init. A target is marked as taken in
 * TryFindNearestHarvest and freed in FinishTask, so a search that succeeds has to be followed by
 * that call before another worker can have the target.
 */
#include "economy/buildings/workers/Worker.h"

#include "economy/buildings/workers/WorkerController.h"
#include "economy/buildings/workers/WorkerStates.h"
#include "economy/interaction/HarvestableObject.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"

namespace Zentoria::ForBuilding {

namespace {

constexpr float TurnRate = 5.0f;  ///< The share of the remaining turn, per second.

}  // namespace

void Worker::Init(WorkerController& owner, std::int64_t workerCargo) {
    using enum WorkerStateType;
    _owner = owner;
    _maxCargo = workerCargo;
    _curCargo = 0;
    _stateMachine.Init({{Idle, std::make_shared<WorkerIdleState>()},
                        {MoveTaskArea, std::make_shared<WorkerMoveTaskAreaState>()},
                        {FindObject, std::make_shared<WorkerFindObjectState>()},
                        {MoveToObject, std::make_shared<WorkerMoveToObjectState>()},
                        {Task, std::make_shared<WorkerTaskState>()},
                        {MoveHome, std::make_shared<WorkerMoveHomeState>()},
                        {StoreToWarehouse, std::make_shared<WorkerStoreToWarehouseState>()}},
                       this, this);
    _stateMachine.ChangeState(Idle);
    // Squared once, so that IsRangeHarvestableObject can compare squared distances without a root.
    // A range of 1.5 and a radius of 0.5 give a reach of 2 and a stored 4.
    const float reach = _taskEnableRange + _agent->Radius();
    _taskEnableRangeSqr = reach * reach;
}

void Worker::Release() {
    _stateMachine.Release();
    _coRotate.Stop();
    _coCarry.Stop();
    // Cleared last, since the carry routine and the worker's queries go through it.
    _owner = nullptr;
}

void Worker::Move(Vec3 position) {
    _agent->SetDestination(position);
}

void Worker::StopMove() {
    _agent->SetStopped(true);
    _agent->ResetPath();
}

// Changes the agent as well as asking about it: he is held on arrival and let go otherwise. Move
// does not lift the stop that StopMove sets, so this call is what gets him walking again. A path
// still being worked out does not count as arrival.
bool Worker::IsMoveFinish() {
    const bool hasArrived = _agent->RemainingDistance() <= _agent->StoppingDistance() && !_agent->IsPathPending() &&
                            (!_agent->HasPath() || _agent->Velocity() == Math::Zero);
    _agent->SetStopped(hasArrived);
    return hasArrived;
}

bool Worker::HasWorkPlace() const {
    return _owner->HasWorkPlace();
}

Vec3 Worker::GetTasknPos() const {
    return _owner->GetTaskPosition();
}

Vec3 Worker::GetHomePos() const {
    return _owner->GetHomePosition();
}

// Takes the first match in the order OverlapSphere lists them, without comparing distances. It is
// marked as taken at once, so that another worker's search passes it over. When nothing matches,
// the previous target stays in place.
HarvestableObject* Worker::TryFindNearestHarvest() {
    Physics::OverlapSphere(GetNode().Position(), _detectionRange, _targetLayerMask, _nearby);
    for (Collider* collider : _nearby) {
        HarvestableObject* candidate = HarvestableObject::Identify(collider);
        if (candidate != nullptr && candidate->InteractionType() == _interactionType &&
            !candidate->IsHarvestComplete() && !_owner->IsTaskingTarget(Ref(candidate).Id())) {
            _curTaskTarget = candidate;
            _owner->SetTaskTarget(_curTaskTarget.Id(), true);
            return candidate;
        }
    }
    return nullptr;
}

bool Worker::IsRangeHarvestableObject() const {
    return _curTaskTarget &&
           Math::SqrDistance(_curTaskTarget->GetNode().Position(), GetNode().Position()) < _taskEnableRangeSqr;
}

void Worker::LookTarget() {
    if (_curTaskTarget && _agent->IsStopped()) {
        _coRotate.Stop();
        _coRotate = StartRoutine(CO_Rotate());
    }
}

Routine Worker::CO_Rotate() {
    while (_agent->IsStopped() && _curTaskTarget) {
        // Flattening the direction leaves out the difference in height, so he turns without
        // tilting.
        const Vec3 toTarget = Math::Normalize(Math::Flat(_curTaskTarget->GetNode().Position() - GetNode().Position()));
        // At 60 frames a second each frame covers 5/60, about 8%, of the turn that is left, so the
        // turn starts fast and eases out.
        GetNode().SetRotation(
            Math::Slerp(GetNode().Rotation(), Math::LookRotation(toTarget), Time::Delta() * TurnRate));
        co_await NextFrame();
    }
}

void Worker::FinishTask() {
    // Only the mark is removed; `_curTaskTarget` still points to the object until the next
    // successful search.
    _owner->SetTaskTarget(_curTaskTarget.Id(), false);
}

bool Worker::IsFullWarehouse() const {
    return _owner->IsMaxWarehouse();
}

void Worker::CarryToWarehouse() {
    // Without this, a second call would leave two routines unloading the same cargo.
    _coCarry.Stop();
    _coCarry = StartRoutine(Co_Carry());
}

Routine Worker::Co_Carry() {
    // Due at once: the first item goes on the next frame, and later ones wait at least
    // `_carryCoolTime`.
    double nextTime = Time::Now();
    while (!IsEmptyCargo()) {
        co_await NextFrame();
        if (Time::Now() >= nextTime) {
            nextTime = Time::Now() + _carryCoolTime;
            DecreaseCargoItem();
            _owner->CarryToWarehouse(*this);
        }
    }
}

void Worker::PlayAnim(int hash, int layer) {
    _animator->Play(hash, layer);
}

void Worker::CrossFade(int hash, float time, int layer) {
    _animator->CrossFade(hash, time, layer);
}

bool Worker::IsFinishAnim(int hash, int layer) const {
    return _animator->HasFinished(hash, layer);
}

}  // namespace Zentoria::ForBuilding
