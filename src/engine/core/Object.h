#pragma once

#include <cstdint>

namespace Engine {

/// Identifies one object for the whole run: never 0 and never reused.
using ObjectId = std::uint32_t;

class Object;

/// Answers whether an object still exists, without touching it.
class Lifetime {
public:
    Lifetime() = default;

    bool IsSet() const { return _id != 0; }
    bool IsAlive() const { return _id != 0 && _occupants[_slot] == _id; }
    bool HasEnded() const { return _id != 0 && _occupants[_slot] != _id; }
    ObjectId Id() const { return _id; }

private:
    friend class Object;

    /// The id of the object that lives in each slot, or 0.
    static inline ObjectId* _occupants = nullptr;

    std::uint32_t _slot = 0;
    ObjectId _id = 0;
};

/// Base of everything that a `Ref` can point at and that an `Event` drops once it is gone. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId InstanceId() const { return _lifetime._id; }
    Lifetime GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

}  // namespace Engine
