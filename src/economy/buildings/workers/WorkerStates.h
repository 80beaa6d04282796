#pragma once

#include "economy/buildings/workers/Worker.h"

namespace Zentoria::ForBuilding {

/// A step of a worker's round. Its init parameter is the worker.
template <WorkerStateType Key>
class WorkerState : public SimpleState<WorkerStateType> {
public:
    WorkerStateType StateKey() const override { return Key; }

protected:
    static constexpr float CHECK_INTERVAL = 1.0f;  ///< Seconds between two looks, in the states that wait.

    void _Init(Object* initParam) override { _worker = dynamic_cast<Worker*>(initParam); }

    Ref<Worker> _worker;
};

/// Waits at home until the store has room.
class WorkerIdleState final : public WorkerState<WorkerStateType::Idle> {
    static constexpr float CROSSFADE_TIME = 0.3f;

    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;

    double _nextCheckTime = 0.0;
};

class WorkerMoveTaskAreaState final : public WorkerState<WorkerStateType::MoveTaskArea> {
    static constexpr float CROSSFADE_TIME = 0.1f;

    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;
};

/// Stands until there is something to work on.
class WorkerFindObjectState final : public WorkerState<WorkerStateType::FindObject> {
    void _Init(Object* initParam) override;
    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;

    double _nextCheckTime = 0.0;  ///< Runs on between visits, so that a search usually comes at once.
};

class WorkerMoveToObjectState final : public WorkerState<WorkerStateType::MoveToObject> {
    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;
};

/// Works the target until it is used up, also when he can carry no more.
class WorkerTaskState final : public WorkerState<WorkerStateType::Task> {
    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;
    void _Finish(WorkerStateType nextStateKey) override;

    void Harvest();

    Ref<HarvestableObject> _harvestableTarget;
    double _nextTaskTime = 0.0;
    int _taskAnimCount = 0;
};

class WorkerMoveHomeState final : public WorkerState<WorkerStateType::MoveHome> {
    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;
};

class WorkerStoreToWarehouseState final : public WorkerState<WorkerStateType::StoreToWarehouse> {
    void _Start(WorkerStateType preStateKey, Object* startParam) override;
    void _Update() override;
};

}  // namespace Zentoria::ForBuilding
