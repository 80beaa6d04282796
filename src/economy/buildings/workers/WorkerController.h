#pragma once

#include <cstdint>
#include <vector>

#include "Zentoria.h"

namespace Zentoria::ForBuilding {

class Worker;

/// The crew of one warehouse. It makes the workers, knows where they go, and keeps two from working on one thing.
class WorkerController final : public Object {
public:
    /// `originWorker` has a `Worker` on its root. `onStackItem` is called for each item that lands on `storePlace`.
    void Init(TemplatePtr originWorker, Node& parent, std::int64_t workerCargo, int workerCount, Node& storePlace,
              std::vector<Ref<Node>> workPlaces, Callback<> onStackItem);
    /// Destroys the workers.
    void Release();

    /// Adds workers until there are that many; it never removes one.
    void SpawnWorkers(int total);
    int WorkerCount() const { return static_cast<int>(_workers.size()); }

    bool HasWorkPlace() const { return !_workPlaces.empty(); }
    /// One of the work places, at random.
    Vec3 GetTaskPosition() const;
    Vec3 GetHomePosition() const { return _workerSpawnParent->Position(); }

    /// Whether a worker has claimed that harvestable object.
    bool IsTaskingTarget(ObjectId id) const { return _taskedTargets.ValueOr(id); }
    void SetTaskTarget(ObjectId id, bool isUsed) { _taskedTargets.Set(id, isUsed); }

    /// Flies one item from the worker to the pile.
    void CarryToWarehouse(const Worker& worker);
    bool IsMaxWarehouse() const { return _isMaxWarehouse; }
    void SetIsMaxWareHouse(bool isMax) { _isMaxWarehouse = isMax; }

private:
    void CreateWorker();
    void OnItemLanded(std::int64_t /*amount*/) { _onStackItem(); }

    Ref<Node> _workerSpawnParent;
    TemplatePtr _originWorker;
    std::int64_t _workerCargo = 0;
    std::vector<Ref<Worker>> _workers;
    Ref<Node> _storePlace;
    std::vector<Ref<Node>> _workPlaces;
    Callback<> _onStackItem;
    bool _isMaxWarehouse = false;
    OrderedMap<ObjectId, bool> _taskedTargets;
};

}  // namespace Zentoria::ForBuilding
