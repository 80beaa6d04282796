#pragma once

#include <cstdint>

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// A pool as its objects see it. Null, and objects that are not its own, are ignored.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;

    virtual bool Contains(const Object* item) const = 0;
    virtual void Return(Object* item) = 0;
    virtual void Terminate(Object* item) = 0;
};

/// Mixed into a pooled object that wants to know its pool and its moves. It goes back by `OwnPool()->Return(this)`.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// Null outside a pool.
    IPoolBase* OwnPool() const { return _ownPool; }
    void SetOwnPool(IPoolBase* pool) { _ownPool = pool; }

    /// Changes whenever the object leaves or re-enters its pool. Whoever holds the object across a wait compares it to
    /// learn whether this is still the same use.
    std::uint32_t UseSerial() const { return _useSerial; }

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    /// Also for an object that is made ahead of need, before its first `OnGet`.
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

private:
    template <class>
    friend class PoolBase;

    Ref<IPoolBase> _ownPool;
    std::uint32_t _useSerial = 0;
};

}  // namespace Quillfen::Util
