#pragma once

#include "Zentoria.h"
#include "foundation/objects/ObjectPool.h"

namespace Zentoria::Common {

/// Growable pools of one component type, by name, whose waiting objects rest under one parent.
template <class T>
class ObjectPoolManager {
public:
    static inline bool LOG = false;
    static inline bool LOG_DETAIL = false;

    void Init(Node* t_PoolParent) {
        if (t_PoolParent == nullptr) {
            Log::Error("ObjectPoolManager: PoolParent 에 null 을 입력할 수 없습니다!!");
            return;
        }
        _poolDictionary.Clear();
        _t_PoolParent = t_PoolParent;
    }

    /// The same under a new root object of that name, which survives scene loads.
    void Init(std::string_view parentName) {
        Node& parent = Node::Create(parentName);
        parent.KeepAcrossScenes();
        Init(&parent);
    }

    /// `initializer` is called once on every object that the pool makes. Throws when the template lacks a `T`.
    bool CreatePool(std::string_view nameKey, const TemplatePtr& objToPool, int initialPoolSize,
                    typename ObjectPool<T>::Initializer initializer) {
        if (!_t_PoolParent) {
            Log::Error("CreateObjectPool : Cannot create obj pool! Pool Parent is null!");
            return false;
        }
        if (!objToPool) {
            Log::Error("CreateObjectPool : Cannot create obj pool! Target Object is null!");
            return false;
        }
        if (CheckPoolExists(nameKey)) {
            Log::Error("<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> Already exists pool. name: {}",
                       nameKey);
            return false;
        }
        _poolDictionary.Set(nameKey, std::make_unique<ObjectPool<T>>(objToPool, _t_PoolParent.Get(),
                                                                     std::move(initializer), initialPoolSize));
        if (LOG) {
            Log::Info(
                "<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> <color=#ffff00>[{0}]</color> Created pool "
                "success. name: {1}",
                initialPoolSize, nameKey);
        }
        return true;
    }

    bool CheckPoolExists(std::string_view nameKey) const { return _poolDictionary.Contains(nameKey); }

    /// Null when there is none of that name.
    ObjectPool<T>* TryGetPool(std::string_view objName) const {
        const auto* pool = _poolDictionary.Find(objName);
        return pool != nullptr ? pool->get() : nullptr;
    }

    /// Null, silently, without such a pool. Taking the last waiting object makes `capacity` new ones.
    T* Get(std::string_view objName, int capacity) {
        if (LOG_DETAIL) {
            Log::Info("<color=#00A6FF>[ObjectPoolManager.Get]</color> {}", objName);
        }
        ObjectPool<T>* pool = TryGetPool(objName);
        if (pool == nullptr) {
            return nullptr;
        }
        T* taken = pool->Get(true);
        if (pool->InactiveCount() == 0) {
            pool->Prepare(capacity, true);
        }
        return taken;
    }

    /// Without such a pool the object stays as it is.
    void Return(T& obj, std::string_view objName) {
        if (LOG_DETAIL) {
            Log::Info("<color=#00A6FF>[ObjectPoolManager.Return]</color> {}", obj.GetNode().Name());
        }
        if (ObjectPool<T>* pool = TryGetPool(objName)) {
            pool->Return(&obj);
            obj.GetNode().SetParent(_t_PoolParent);
        }
    }

    void ReturnAll() {
        for (const std::string& name : _poolDictionary.Keys()) {
            TryGetPool(name)->ReturnAll();
        }
    }

    /// Destroys that pool's objects, those in use too.
    void ReleasePool(std::string_view poolKey) {
        if (ObjectPool<T>* pool = TryGetPool(poolKey)) {
            pool->Clear(true);
            _poolDictionary.Remove(poolKey);
        }
    }

    void Release() {
        for (const std::string& name : _poolDictionary.Keys()) {
            ReleasePool(name);
        }
        if (LOG) {
            Log::Info("<color=#55ff88>[ObjectPoolManager.ReleasePool]</color> Release pool success.");
        }
    }

private:
    OrderedMap<std::string, std::unique_ptr<ObjectPool<T>>> _poolDictionary;
    Ref<Node> _t_PoolParent;
};

}  // namespace Zentoria::Common
