#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// Something to call later. Calling an empty callback, or one whose `Object` has been destroyed, does nothing, and
/// a callback may overwrite itself while it runs.
///
///     Callback<int> a = {this, &Shop::OnGold};           // a method: comparable, never allocates
///     Callback<int> b = &Wallet::OnGold;                 // a static function: the same
///     Callback<int> c = {this, [this](int gold) {...}};  // a lambda that ends with its owner
///     Callback<int> d = [](int gold) {...};              // a lambda without an owner
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...>
    Callback(T* object, Method method) : _owner(Detail::LifetimeOf(object)), _target(object) {
        Store(method);
        _invoke = [](const Callback& self, Args... args) {
            (static_cast<T*>(self._target)->*self.template Load<Method>())(std::forward<Args>(args)...);
        };
    }

    template <class F>
        requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>)
    Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Store(function);
            _invoke = [](const Callback& self, Args... args) { self.template Load<F>()(std::forward<Args>(args)...); };
        } else {
            _closure = std::make_shared<F>(std::move(function));
            _invoke = [](const Callback& self, Args... args) {
                const std::shared_ptr<void> running = self._closure;
                (*static_cast<F*>(running.get()))(std::forward<Args>(args)...);
            };
        }
    }

    template <class T, class F>
        requires(!std::is_member_function_pointer_v<F> && std::invocable<F&, Args...>)
    Callback(T* owner, F function) : Callback(std::move(function)) {
        _owner = Detail::LifetimeOf(owner);
    }

    explicit operator bool() const { return _invoke != nullptr && !_owner.HasEnded(); }

    void operator()(Args... args) const {
        if (*this) {
            _invoke(*this, std::forward<Args>(args)...);
        }
    }

    /// Equal when both name the same method of the same object, the same function, or copies of one lambda.
    bool operator==(const Callback& other) const {
        return _target == other._target && _owner.Id() == other._owner.Id() && _code == other._code &&
               _closure == other._closure;
    }

private:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_code));
        std::memcpy(_code.data(), &pointer, sizeof(pointer));
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _code.data(), sizeof(pointer));
        return pointer;
    }

    void (*_invoke)(const Callback&, Args...) = nullptr;
    Lifetime _owner;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _code{};  ///< The bytes of a method or function pointer.
    std::shared_ptr<void> _closure;
};

}  // namespace Engine
