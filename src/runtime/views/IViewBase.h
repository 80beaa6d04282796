#pragma once

#include <any>
#include <span>

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::UI {

/// What a caller hands to a view, in the order that the view's header lists. Valid only during `Show`.
class ViewArgs {
public:
    ViewArgs() = default;
    explicit ViewArgs(std::span<const std::any> items) : _items(items) {}

    int Count() const { return static_cast<int>(_items.size()); }

    /// Null when there is no such item or it is not exactly a `T`.
    template <class T>
    const T* Get(int index) const {
        return index < Count() ? std::any_cast<T>(&_items[index]) : nullptr;
    }

private:
    std::span<const std::any> _items;
};

/// A view that the `ViewManager` keeps. Its class derives from `UIBase` too.
class IViewBase {
public:
    virtual ~IViewBase() = default;

    /// Once, right after it is made and before it can be found in the registry.
    virtual void Init() = 0;
    virtual void Release() = 0;

    /// `onClose` is for when the view closes.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): views that keep the callback move it in.
    virtual void Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {}
    virtual void Hide() {}
};

}  // namespace Zentoria::UI
