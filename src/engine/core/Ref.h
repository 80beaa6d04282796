#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

namespace Detail {

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// The lifetime of the `Object` behind a pointer, which may point at one of its interfaces. Unset for anything else.
template <class T>
Lifetime LifetimeOf(T* target) {
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        object = target;
    } else if constexpr (std::is_polymorphic_v<T>) {
        object = dynamic_cast<const Object*>(target);
    }
    return object != nullptr ? object->GetLifetime() : Lifetime();
}

}  // namespace Detail

/// A weak handle to a node, a component, any other `Object`, or an interface that one of them implements.
/// It reads as a null pointer once the target is destroyed, and `->` then throws instead of touching freed memory.
/// `T` only has to be complete where a handle is made, so headers can forward-declare it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(Detail::LifetimeOf(target)) {
        static_assert(std::is_polymorphic_v<T>, "A Ref needs an Object or an interface of one");
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    /// The target, or null when there is none (any more).
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const {
        if (!_lifetime.IsAlive()) [[unlikely]] {
            Detail::ThrowDeadRef(_lifetime.IsSet());
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// True when it once had a target, as opposed to never having been set.
    bool IsDestroyed() const { return _lifetime.HasEnded(); }

    /// The target's id, also after its destruction; 0 when never set.
    ObjectId Id() const { return _lifetime.Id(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace Engine
