#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/objects/IPoolObject.h"

namespace Quillfen::Util {

/// A bounded store of objects made from one template: those handed out (active) and those waiting (inactive).
/// The last one returned is the next one handed out. Getting and returning allocate nothing once the pool is warm.
/// At each step the pool's own hook runs first, then the object's (see `IPoolObject`).
template <class T>
class PoolBase : public Object, public IPoolBase {
public:
    using Generator = std::function<T*(const TemplatePtr& origin)>;
    using Terminator = std::function<void(T& item)>;

    static constexpr int Limit = 2147483591;

    const TemplatePtr& Origin() const { return _origin; }
    /// The most objects it holds, active and inactive together.
    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return _actives.Count(); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int AvailableCount() const { return _capacity - ActiveCount(); }
    /// The room for new objects.
    int EmptyCount() const { return _capacity - Count(); }

    /// A waiting object, or else a new one; null when the pool is full and may not grow. It is not activated.
    T* Get(bool increaseCapacity) {
        T* item = PopInactive();
        if (item == nullptr && MakeRoom(1, increaseCapacity)) {
            item = TryGenerate();
        }
        if (item != nullptr) {
            _actives.Set(item->InstanceId(), item);
            RunGetHooks(*item);
        }
        return item;
    }

    bool Contains(const Object* item) const override {
        return item != nullptr && (_actives.Contains(item->InstanceId()) ||
                                   std::ranges::count(_inactives, item->InstanceId(), &Ref<T>::Id) > 0);
    }

    void Return(Object* item) override {
        if (item != nullptr && _actives.Remove(item->InstanceId())) {
            Store(static_cast<T&>(*item));
        }
    }

    void Terminate(Object* item) override {
        if (item == nullptr) {
            return;
        }
        const ObjectId id = item->InstanceId();
        if (_actives.Remove(id)) {
            RunReturnHooks(static_cast<T&>(*item));
        } else if (std::erase_if(_inactives, [id](const Ref<T>& each) { return each.Id() == id; }) == 0) {
            return;
        }
        RunTerminateHooks(static_cast<T&>(*item));
    }

    void ReturnAll() {
        ForEachActive([this](T& item) { Return(&item); });
    }

    /// Makes `count` objects ahead of need, or none when they do not all fit. A pool that grows, grows by `count`.
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0 || !MakeRoom(count, increaseCapacity)) {
            return;
        }
        _inactives.reserve(GetOptimalCapacity(Count() + count));
        for (int made = 0; made < count; ++made) {
            if (T* item = TryGenerate()) {
                Store(*item);
            }
        }
    }

    /// Shrinking terminates the surplus of waiting objects. A capacity below the active count is refused silently.
    virtual void Resize(int capacity, bool trimExcess) {
        if (capacity < 0) {
            throw std::out_of_range("capacity");
        }
        if (capacity > Limit) {
            Log::Info("Resize : capacity greater than Limit({}/{})", capacity, Limit);
        } else if (capacity >= ActiveCount() && capacity < std::exchange(_capacity, capacity)) {
            TerminateInactivesFrom(AvailableCount());
            if (trimExcess) {
                TrimExcess();
            }
        }
    }

    /// Terminates every object. The capacity stays.
    virtual void Clear(bool trimExcess) {
        ForEachActive([this](T& item) { Terminate(&item); });
        TerminateInactivesFrom(0);
        if (trimExcess) {
            TrimExcess();
        }
    }

    void TrimExcess() {
        OrderedMap<ObjectId, Ref<T>> actives;
        for (const auto& [id, item] : _actives) {
            actives.Set(id, item);
        }
        _actives = std::move(actives);

        std::vector<Ref<T>> inactives;
        inactives.reserve(GetOptimalCapacity(InactiveCount()));
        inactives.assign(_inactives.begin(), _inactives.end());
        _inactives = std::move(inactives);
    }

    /// `Get` then hands out the greatest first.
    void SortInactives(const std::function<bool(const T&, const T&)>& isLess) {
        std::erase_if(_inactives, [](const Ref<T>& item) { return !item; });
        std::ranges::stable_sort(_inactives, [&](const Ref<T>& a, const Ref<T>& b) { return isLess(*a, *b); });
    }

    // Views of `Ref<T>` into the pool, which must not change while one is walked; and copies, for when it does.
    auto GetActives() const { return std::views::values(_actives); }
    std::span<const Ref<T>> GetInactives() const { return _inactives; }
    std::vector<Ref<T>> CloneActives() const {
        const auto actives = GetActives();
        return {actives.begin(), actives.end()};
    }
    std::vector<Ref<T>> CloneInactives() const { return _inactives; }

    /// The power of two, from 4 to `Limit`, that holds `count` objects.
    static constexpr int GetOptimalCapacity(int count) {
        return static_cast<int>(std::min<unsigned>(std::bit_ceil<unsigned>(std::max(count, 4)), Limit));
    }

protected:
    /// A subclass's hooks do not work yet in here, so its own constructor fills the pool: `Prepare(capacity, true)`.
    PoolBase(TemplatePtr origin, Generator generator, Terminator terminator, int capacity)
        : _origin(std::move(origin)), _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) {
            throw std::invalid_argument("PoolBase : generator is null");
        }
        if (!_terminator) {
            throw std::invalid_argument("PoolBase : terminator is null");
        }
        PoolBase::Resize(capacity, false);
    }

    virtual void OnGenerate(T& /*item*/) {}
    virtual void OnGet(T& /*item*/) {}
    virtual void OnReturn(T& /*item*/) {}
    virtual void OnTerminate(T& /*item*/) {}

private:
    static IPoolObject* HooksOf(T& item) { return dynamic_cast<IPoolObject*>(&item); }

    bool MakeRoom(int count, bool increaseCapacity) {
        if (increaseCapacity && EmptyCount() < count) {
            Resize(_capacity + std::min(count, Limit + 1 - _capacity), false);
        }
        return EmptyCount() >= count;
    }

    /// Passes over objects that were destroyed while they waited.
    T* PopInactive() {
        T* item = nullptr;
        while (item == nullptr && !_inactives.empty()) {
            item = _inactives.back();
            _inactives.pop_back();
        }
        return item;
    }

    void Store(T& item) {
        try {
            RunReturnHooks(item);
        } catch (...) {
            _inactives.push_back(item);
            throw;
        }
        _inactives.push_back(item);
    }

    /// The action may change the pool. Objects that were destroyed while they were out are forgotten.
    template <class Action>
    void ForEachActive(Action action) {
        for (const Ref<T>& item : CloneActives()) {
            if (item) {
                action(*item);
            } else {
                _actives.Remove(item.Id());
            }
        }
    }

    void TerminateInactivesFrom(int first) {
        const auto from = _inactives.begin() + std::min(first, InactiveCount());
        const std::vector<Ref<T>> surplus(from, _inactives.end());
        _inactives.erase(from, _inactives.end());
        for (const Ref<T>& item : surplus) {
            if (item) {
                RunTerminateHooks(*item);
            }
        }
    }

    T* TryGenerate() {
        T* item = nullptr;
        try {
            item = _generator(_origin);
            if (item != nullptr) {
                RunGenerateHooks(*item);
            }
            return item;
        } catch (...) {
            Log::CurrentException("PoolBase.TryGenerate");
        }
        if (item != nullptr) {
            RunTerminateHooks(*item);
        }
        return nullptr;
    }

    void RunGenerateHooks(T& item) {
        IPoolObject* hooks = HooksOf(item);
        if (hooks != nullptr) {
            hooks->SetOwnPool(this);
        }
        OnGenerate(item);
        if (hooks != nullptr) {
            hooks->OnGenerate();
        }
    }

    void RunGetHooks(T& item) {
        OnGet(item);
        if (IPoolObject* hooks = HooksOf(item)) {
            ++hooks->_useSerial;
            hooks->OnGet();
        }
    }

    void RunReturnHooks(T& item) {
        OnReturn(item);
        if (IPoolObject* hooks = HooksOf(item)) {
            ++hooks->_useSerial;
            hooks->OnReturn();
        }
    }

    void RunTerminateHooks(T& item) {
        try {
            OnTerminate(item);
            if (IPoolObject* hooks = HooksOf(item)) {
                hooks->OnTerminate();
                hooks->SetOwnPool(nullptr);
            }
        } catch (...) {
            Log::CurrentException("PoolBase.OnTerminate");
        }
        try {
            _terminator(item);
        } catch (...) {
            Log::CurrentException("PoolBase.terminator");
        }
    }

    TemplatePtr _origin;
    Generator _generator;
    Terminator _terminator;
    OrderedMap<ObjectId, Ref<T>> _actives;
    std::vector<Ref<T>> _inactives;  ///< A stack.
    int _capacity = 0;
};

}  // namespace Quillfen::Util
