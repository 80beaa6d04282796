#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillfen::Core {

/// A named text, integer or real number. A flag is the integer 1 or 0.
struct EventParameter {
    EventParameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
    EventParameter(std::string_view key, std::integral auto integer)
        : name(key), value(static_cast<std::int64_t>(integer)) {}
    EventParameter(std::string_view key, double real) : name(key), value(real) {}

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace Quillfen::Core
