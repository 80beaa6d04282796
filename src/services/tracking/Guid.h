#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfen::Core {

/// A random 128-bit id.
struct Guid {
    /// Unpredictable in a real-time run; otherwise it follows from the clock. It never draws on the game's luck.
    static Guid New();
    static std::optional<Guid> Parse(std::string_view text);

    /// "0f8fad5b-d9cb-469f-a165-70867728950e"
    std::string ToString() const;
    bool operator==(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Quillfen::Core
