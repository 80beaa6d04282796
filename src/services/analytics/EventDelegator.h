#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Quillfen::Core::AnalyticsV2 {

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;

    /// Makes the handlers, unless it has them.
    virtual void Init() = 0;
    virtual void Release() = 0;
};

/// A handler of a family that passes every event on to the family's real handlers, in order. A family overrides the
/// adders of the services that hear it.
template <class Handler>
class EventDelegator : public IEventDelegator, public Handler {
public:
    void Init() final {
        if (_handlers) {
            return;
        }
        _handlers.emplace();
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
        TryAddByteBrew();
    }

    void Release() final { _handlers.reset(); }

protected:
    /// Override it with one of DummyHandlers.h to watch a family in the log.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    template <class T>
    void Add() {
        _handlers->push_back(std::make_unique<T>());
    }

    template <class T>
    void AddInFront() {
        _handlers->insert(_handlers->begin(), std::make_unique<T>());
    }

    void Dispatch(auto operation, const auto&... arguments) {
        if (_handlers) {
            for (const std::unique_ptr<Handler>& handler : *_handlers) {
                (handler.get()->*operation)(arguments...);
            }
        }
    }

private:
    std::optional<std::vector<std::unique_ptr<Handler>>> _handlers;
};

}  // namespace Quillfen::Core::AnalyticsV2
