/*
 * Drives a worker's round as a chain of states, each of which starts an action in _Start, polls it
 * in _Update and picks the next state. An idle worker leaves for a work area, searches, walks to
 * what he claimed, and swings at it until it is used up. He then searches again, or goes home with
 * full arms, unloads and idles. The states share no data with each other directly: the claimed
 * target and the cargo live in the worker.
 */
#include "economy/buildings/workers/WorkerStates.h"

#include "economy/interaction/HarvestableObject.h"

namespace Zentoria::ForBuilding {

namespace {

using enum WorkerStateType;

/// True, and due again `interval` seconds on, once the time has passed.
bool IsDue(double& dueTime, float interval) {
    // The next due time counts from now, not from the missed one, so late frames do not pile up.
    // With a due time of 10.0 and an interval of 1, a call at 10.4 returns true and sets 11.4.
    if (Time::Now() <= dueTime) {
        return false;
    }
    dueTime = Time::Now() + interval;
    return true;
}

void WalkTo(Worker& worker, Vec3 destination) {
    worker.PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_IDLE);
    worker.PlayAnim(Worker::ANIM_HASH_MOVE, Worker::ANIM_LAYER_MOVE);
    worker.Move(destination);
}

}  // namespace

void WorkerIdleState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    _nextCheckTime = Time::Now() + CHECK_INTERVAL;
    _worker->CrossFade(Worker::ANIM_HASH_IDLE, CROSSFADE_TIME, Worker::ANIM_LAYER_IDLE);
    _worker->CrossFade(Worker::ANIM_HASH_IDLE, CROSSFADE_TIME, Worker::ANIM_LAYER_MOVE);
}

void WorkerIdleState::_Update() {
    // IsDue stands first, so a full warehouse or a missing work place also costs a whole interval
    // before the next look.
    if (IsDue(_nextCheckTime, CHECK_INTERVAL) && !_worker->IsFullWarehouse() && _worker->HasWorkPlace()) {
        ChangeState(MoveTaskArea);
    }
}

void WorkerMoveTaskAreaState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    _worker->CrossFade(Worker::ANIM_HASH_IDLE, CROSSFADE_TIME, Worker::ANIM_LAYER_IDLE);
    _worker->CrossFade(Worker::ANIM_HASH_MOVE, CROSSFADE_TIME, Worker::ANIM_LAYER_MOVE);
    _worker->Move(_worker->GetTasknPos());
}

void WorkerMoveTaskAreaState::_Update() {
    if (_worker->IsMoveFinish()) {
        ChangeState(FindObject);
    }
}

void WorkerFindObjectState::_Init(Object* initParam) {
    WorkerState::_Init(initParam);
    _nextCheckTime = Time::Now() + CHECK_INTERVAL;
}

void WorkerFindObjectState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_MOVE);
}

void WorkerFindObjectState::_Update() {
    // A successful search has already claimed the object, so the next state only reads the current
    // target.
    if (IsDue(_nextCheckTime, CHECK_INTERVAL) && _worker->TryFindNearestHarvest() != nullptr) {
        ChangeState(MoveToObject);
    }
}

void WorkerMoveToObjectState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    // The target can be gone by the time this state starts, and then the search begins again.
    if (const HarvestableObject* target = _worker->GetCurrentTaskTarget()) {
        WalkTo(*_worker, target->GetNode().Position());
    } else {
        ChangeState(FindObject);
    }
}

void WorkerMoveToObjectState::_Update() {
    if (_worker->GetCurrentTaskTarget() == nullptr) {
        // Range is tested before arrival, so he halts as soon as the object is within reach. That
        // branch must stop the agent itself, as it may still be walking. If he arrives out of
        // reach, the task state sends him back here when its first cooldown ends.
        ChangeState(FindObject);
    } else if (_worker->IsRangeHarvestableObject()) {
        _worker->StopMove();
        ChangeState(Task);
    } else if (_worker->IsMoveFinish()) {
        ChangeState(Task);
    }
}

void WorkerTaskState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    _harvestableTarget = _worker->GetCurrentTaskTarget();
    // The first swing comes a full cooldown after he arrives.
    _nextTaskTime = Time::Now() + _worker->GetTaskCoolTime();
    _taskAnimCount = 0;
    _worker->LookTarget();
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_MOVE);
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE_BATTLE, Worker::ANIM_LAYER_IDLE);
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_TASK);
}

void WorkerTaskState::_Update() {
    if (!IsDue(_nextTaskTime, _worker->GetTaskCoolTime())) {
        return;
    }
    if (!_harvestableTarget) {
        ChangeState(FindObject);
    } else if (_harvestableTarget->IsHarvestComplete()) {
        // The claim is given up before the next search or the walk home.
        _worker->FinishTask();
        ChangeState(_worker->IsFullCargo() ? MoveHome : FindObject);
    } else if (_worker->IsRangeHarvestableObject()) {
        Harvest();
    } else {
        // The claim stays, but _Start sets the swing count to zero on his return, so swings
        // towards an unfinished item are lost.
        ChangeState(MoveToObject);
    }
}

void WorkerTaskState::_Finish(WorkerStateType /*nextStateKey*/) {
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_TASK);
    _harvestableTarget = nullptr;
}

void WorkerTaskState::Harvest() {
    _harvestableTarget->PlayHarvestAnim();
    _worker->PlayAnim(Worker::ANIM_HASH_ATTACK, Worker::ANIM_LAYER_TASK);
    // With 3 swings for an item and 1 second between swings, the third swing takes hit points and
    // adds one item, about every 3 seconds. AddCargoItem clamps, so what he earns with full arms
    // is not added.
    if (++_taskAnimCount >= _worker->GetTaskOnceCount()) {
        _taskAnimCount = 0;
        _harvestableTarget->DecreaseHp();
        _worker->AddCargoItem(1);
    }
}

void WorkerMoveHomeState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    WalkTo(*_worker, _worker->GetHomePos());
}

void WorkerMoveHomeState::_Update() {
    if (_worker->IsMoveFinish()) {
        ChangeState(StoreToWarehouse);
    }
}

void WorkerStoreToWarehouseState::_Start(WorkerStateType /*preStateKey*/, Object* /*startParam*/) {
    _worker->CarryToWarehouse();
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_IDLE);
    _worker->PlayAnim(Worker::ANIM_HASH_IDLE, Worker::ANIM_LAYER_MOVE);
}

void WorkerStoreToWarehouseState::_Update() {
    // Waits for both the end of the throwing routine and an empty cargo.
    if (_worker->IsFinishCarry()) {
        ChangeState(Idle);
    }
}

}  // namespace Zentoria::ForBuilding
