/*
 * Builds a crew from a template and gives each worker this controller, which picks his work
 * position and flies his items to the store. Init stores its settings before it spawns, because
 * CreateWorker reads the template, the parent and the cargo size from them. A landed item comes
 * back through OnItemLanded to the callback given to Init.
 */
#include "economy/buildings/workers/WorkerController.h"

#include "economy/buildings/workers/Worker.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/Random.h"

namespace Zentoria::ForBuilding {

void WorkerController::Init(TemplatePtr originWorker, Node& parent, std::int64_t workerCargo, int workerCount,
                            Node& storePlace, std::vector<Ref<Node>> workPlaces, Callback<> onStackItem) {
    _originWorker = std::move(originWorker);
    _workerSpawnParent = parent;
    _workerCargo = workerCargo;
    _storePlace = storePlace;
    _workPlaces = std::move(workPlaces);
    _onStackItem = std::move(onStackItem);
    SpawnWorkers(workerCount);
    // This is only logged: the crew exists by now, and the idle state keeps workers at home while
    // there is no work place.
    if (!HasWorkPlace()) {
        Log::Error("Worker가 이동할 위치 Transform이 없습니다.");
    }
}

void WorkerController::Release() {
    for (const Ref<Worker>& worker : _workers) {
        if (worker) {
            worker->Release();
            worker->GetNode().Destroy();
        }
    }
    _workers.clear();
    _storePlace = nullptr;
    _workPlaces.clear();
    _onStackItem = nullptr;
}

void WorkerController::SpawnWorkers(int total) {
    while (WorkerCount() < total) {
        CreateWorker();
    }
}

void WorkerController::CreateWorker() {
    Worker& worker = *_originWorker->Instantiate<Worker>(_workerSpawnParent);
    worker.Init(*this, _workerCargo);
    _workers.emplace_back(worker);
}

Vec3 WorkerController::GetTaskPosition() const {
    // Needs at least one work place, as `at` throws on an empty list.
    return _workPlaces.at(Random().Range(0, static_cast<int>(_workPlaces.size())))->Position();
}

void WorkerController::CarryToWarehouse(const Worker& worker) {
    StackableItemHelper::InsertIntoPurchasePlace(worker.StackableItemType(), 1, worker.GetNode(), *_storePlace,
                                                 {this, &WorkerController::OnItemLanded});
}

}  // namespace Zentoria::ForBuilding
