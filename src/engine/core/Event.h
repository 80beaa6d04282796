#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// A list of listeners, called in the order they were added. Firing calls the listeners of that moment, whatever they
/// add or remove meanwhile; it is re-entrant and never allocates. Listeners of destroyed objects drop out.
///
///     wallet.OnGold += {this, &Shop::Refresh};
///     wallet.OnGold -= {this, &Shop::Refresh};
///     OnGold(120);
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice is called twice; an empty one is ignored.
    void operator+=(Listener listener) {
        if (listener) {
            std::vector<Listener>& listeners = Edit();
            if (listeners.size() == listeners.capacity()) {
                std::erase_if(listeners, [](const Listener& each) { return !each; });
            }
            listeners.push_back(std::move(listener));
        }
    }

    /// Removes the most recent equal listener, if there is one.
    void operator-=(const Listener& listener) {
        if (_listeners) {
            std::vector<Listener>& listeners = Edit();
            const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
            if (found != listeners.rend()) {
                listeners.erase(std::next(found).base());
            }
        }
    }

    void Clear() {
        if (_listeners) {
            Edit().clear();
        }
    }

    void operator()(Args... args) const {
        if (_listeners && !_listeners->empty()) {
            const auto snapshot = _listeners;
            for (const Listener& listener : *snapshot) {
                listener(args...);
            }
        }
    }

private:
    /// The list, copied first when a firing still walks it.
    std::vector<Listener>& Edit() {
        if (!_listeners) {
            _listeners = std::make_shared<std::vector<Listener>>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        }
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
};

}  // namespace Engine
