/*
 * Pairs a parameter's name with a text, integer or real value, and gathers pairs of one type in
 * the order they were added.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillfen::Core::AnalyticsV2 {

// An aggregate without constructors, so `{name, value}` in braces builds one.
template <class T>
struct CustomEventParam {
    std::string Name;
    // The braces make an omitted number 0 instead of leaving it indeterminate.
    T Value{};
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// Gathers the parameters of one type.
template <class T>
class CustomEventParamGroup {
public:
    // Names are not compared, so adding one twice keeps both.
    void Add(std::string_view name, T value) { _list.push_back({std::string(name), std::move(value)}); }
    // Valid only while the group lives; a later `Add()` may move the elements.
    const std::vector<CustomEventParam<T>>& ToList() const { return _list; }

private:
    std::vector<CustomEventParam<T>> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<double>;

}  // namespace Quillfen::Core::AnalyticsV2
